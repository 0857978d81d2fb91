// One run of the program: the decimal separator, the calculation values of
// every unit (zero at start), the window references Form1..Form6, and the
// rule by which a window is opened.
//
// Nothing else is global: a fresh Program is a fresh run, so each test and
// each scenario builds its own.
#pragma once

#include <functional>
#include <memory>

#include "common/host.h"
#include "common/number.h"
#include "crack_check/unit6_values.h"
#include "rect_design/unit1_values.h"
#include "rect_detailing/unit3_values.h"
#include "section_props/unit5_values.h"
#include "tee_design/unit2_values.h"

namespace dorva {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

class Program {
 public:
  // Starts a run: creates the main window Form4 (the host shows it).
  explicit Program(WindowHost& host);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  WindowHost& host() const { return host_; }
  const NumberFormat& format() const { return format_; }
  // The regional settings announced a new decimal separator.
  void SetSeparator(char32_t separator) { format_.separator = separator; }

  // Calculation values of each unit, shared by every opening of its window.
  Unit1Values unit1;
  Unit2Values unit2;
  Unit3Values unit3;
  Unit5Values unit5;
  Unit6Values unit6;

  // The most recently created window of each class, usable only while that
  // window is open (null otherwise). Form4 is the main window.
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;

  TForm4& mainForm() const { return *main_; }

  // Opening a window: create it (and point its reference at it), let `fill`
  // set texts, show it modally, destroy it once it has been closed.
  void OpenForm1();
  void OpenForm2();
  void OpenForm3(const std::function<void(TForm3&)>& fill = {});
  void OpenForm5();
  void OpenForm6(const std::function<void(TForm6&)>& fill = {});

 private:
  WindowHost& host_;
  NumberFormat format_;
  std::unique_ptr<TForm4> main_;
};

}  // namespace dorva
