#include "tee_design/unit2.h"

#include "app/program.h"

namespace dorva {

TForm2::TForm2(Program& program)
    : Form(program.host(), program.format(), "TForm2", "DORVA - Dimensionamento da Seção T"), program_(program) {
  BitBtn1.handler = [this] { Close(); };
}

}  // namespace dorva
