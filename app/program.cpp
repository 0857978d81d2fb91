#include "app/program.h"

#include "app/unit4.h"

namespace dorva {

Program::Program(WindowHost& host) : host_(host) {
  main_ = std::make_unique<TForm4>(*this);
  Form4 = main_.get();
}

Program::~Program() = default;

}  // namespace dorva
