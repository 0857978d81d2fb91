#include "app/program.h"

#include "app/unit4.h"
#include "crack_check/unit6.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"

namespace dorva {

namespace {

template <class F>
void Open(Program& program, F*& reference, const std::function<void(F&)>& fill) {
  auto form = std::make_unique<F>(program);
  reference = form.get();
  if (fill) fill(*form);
  program.host().ShowModal(*form);
  if (reference == form.get()) reference = nullptr;
}

}  // namespace

Program::Program(WindowHost& host) : host_(host) {
  main_ = std::make_unique<TForm4>(*this);
  Form4 = main_.get();
}

Program::~Program() = default;

void Program::OpenForm1() { Open<TForm1>(*this, Form1, {}); }
void Program::OpenForm2() { Open<TForm2>(*this, Form2, {}); }
void Program::OpenForm3(const std::function<void(TForm3&)>& fill) { Open(*this, Form3, fill); }
void Program::OpenForm5() { Open<TForm5>(*this, Form5, {}); }
void Program::OpenForm6(const std::function<void(TForm6&)>& fill) { Open(*this, Form6, fill); }

}  // namespace dorva
