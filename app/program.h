// One run of the program: the decimal separator, the calculation values of
// every unit (zero at start), the window references Form1..Form6, and the
// rule by which a window is opened.
//
// Nothing else is global: a fresh Program is a fresh run, so each test and
// each scenario builds its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "common/host.h"
#include "common/number.h"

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

  // The calculation values of a unit (Unit1Values ...), zero at the start of
  // the run and shared by every opening of its window.
  template <class V>
  V& Values();

  // The most recently created window of each class, usable only while that
  // window is open (null otherwise). Form4 is the main window.
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;

  TForm4& mainForm() const { return *main_; }

  // The reference of a window class: Form1 for TForm1, and so on.
  template <class F>
  F*& Reference();

  // Opening a window: create it (and point its reference at it), let `fill`
  // set texts, show it modally, destroy it once it has been closed. The
  // reference is cleared on every way out, a failure included, so it never
  // points at a destroyed window. The window's header must be included
  // where this is called.
  template <class F>
  void Open(const std::function<void(F&)>& fill = {});

 private:
  WindowHost& host_;
  NumberFormat format_;
  std::unique_ptr<TForm4> main_;
  std::map<std::type_index, std::shared_ptr<void>> values_;
};

// Clears a window reference when the opening ends, unless a later opening of
// the same class has taken it over meanwhile.
template <class F>
class ReferenceGuard {
 public:
  ReferenceGuard(F*& reference, F* form) : reference_(reference), form_(form) {
    reference_ = form_;
  }
  ~ReferenceGuard() {
    if (reference_ == form_) reference_ = nullptr;
  }
  ReferenceGuard(const ReferenceGuard&) = delete;
  ReferenceGuard& operator=(const ReferenceGuard&) = delete;

 private:
  F*& reference_;
  F* form_;
};

template <class V>
V& Program::Values() {
  std::shared_ptr<void>& slot = values_[std::type_index(typeid(V))];
  if (!slot) slot = std::make_shared<V>();
  return *static_cast<V*>(slot.get());
}

template <class F>
F*& Program::Reference() {
  if constexpr (std::is_same_v<F, TForm1>) return Form1;
  else if constexpr (std::is_same_v<F, TForm2>) return Form2;
  else if constexpr (std::is_same_v<F, TForm3>) return Form3;
  else if constexpr (std::is_same_v<F, TForm5>) return Form5;
  else if constexpr (std::is_same_v<F, TForm6>) return Form6;
  else static_assert(std::is_same_v<F, TForm6>, "a window class without a reference");
}

template <class F>
void Program::Open(const std::function<void(F&)>& fill) {
  auto form = std::make_unique<F>(*this);
  // Declared after the form, so the reference is cleared before the form
  // is destroyed.
  ReferenceGuard<F> guard(Reference<F>(), form.get());
  if (fill) fill(*form);
  host_.ShowModal(*form);
}

}  // namespace dorva
