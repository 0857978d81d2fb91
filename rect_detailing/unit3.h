#pragma once

#include "common/form.h"

namespace dorva {

class Program;

class TForm3 : public Form {
 public:
  explicit TForm3(Program& program);

  Button BitBtn1{*this, "BitBtn1", nullptr, "&Fechar"};

 private:
  Program& program_;
};

}  // namespace dorva
