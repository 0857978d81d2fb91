#include "rect_design/unit1.h"

#include "app/program.h"

namespace dorva {

TForm1::TForm1(Program& program)
    : Form(program.host(), program.format(), "TForm1", "DORVA - Dimensionamento da Seção Retangular"), program_(program) {
  BitBtn1.handler = [this] { Close(); };
}

}  // namespace dorva
