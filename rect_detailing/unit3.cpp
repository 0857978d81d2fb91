#include "rect_detailing/unit3.h"

#include "app/program.h"

namespace dorva {

TForm3::TForm3(Program& program)
    : Form(program.host(), program.format(), "TForm3", "DORVA - Detalhamento da Seção Retangular"), program_(program) {
  BitBtn1.handler = [this] { Close(); };
}

}  // namespace dorva
