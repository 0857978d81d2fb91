#include "section_props/unit5.h"

#include "app/program.h"

namespace dorva {

TForm5::TForm5(Program& program)
    : Form(program.host(), program.format(), "TForm5", "DORVA - Características da Seção"), program_(program) {
  BitBtn1.handler = [this] { Close(); };
}

}  // namespace dorva
