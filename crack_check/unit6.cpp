#include "crack_check/unit6.h"

#include "app/program.h"

namespace dorva {

TForm6::TForm6(Program& program)
    : Form(program.host(), program.format(), "TForm6", "Dorva - ELS Verificação Abertura de Fissura"), program_(program) {
  BitBtn1.handler = [this] { Close(); };
}

}  // namespace dorva
