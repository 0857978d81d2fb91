#pragma once

#include "common/form.h"

namespace dorva {

class Program;

class TForm1 : public Form {
 public:
  explicit TForm1(Program& program);

  Button BitBtn1{*this, "BitBtn1", nullptr, "&Fechar"};

 private:
  Program& program_;
};

}  // namespace dorva
