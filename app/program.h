// One run of the program: the decimal separator, the calculation values of
// every unit (zero at start), the window references (the window of each
// class of app/windows.h open now), and the rule by which a window is opened. The windows see it as a Session.
//
// Nothing else is global: a fresh Program is a fresh run, so each test and
// each scenario builds its own.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "app/windows.h"
#include "common/host.h"
#include "common/number.h"
#include "common/session.h"

namespace dorva {

class TForm4;

class Program final : public Session {
 public:
  // Starts a run: creates the main window Form4 (the host shows it).
  explicit Program(WindowHost& host);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  WindowHost& host() const override { return host_; }
  const NumberFormat& format() const override { return format_; }
  // The regional settings announced a new decimal separator.
  void SetSeparator(char32_t separator) { format_.separator = separator; }

  // The most recently created window of each class, usable only while that
  // window is open (null otherwise): Beneath<F>(), and by their old names
  // for the first six. Form4 is the main window. Only the program points
  // them, as windows open and close.
  TForm1* Form1() const { return Beneath<TForm1>(); }
  TForm2* Form2() const { return Beneath<TForm2>(); }
  TForm3* Form3() const { return Beneath<TForm3>(); }
  TForm4* Form4() const { return main_.get(); }
  TForm5* Form5() const { return Beneath<TForm5>(); }
  TForm6* Form6() const { return Beneath<TForm6>(); }

  TForm4& mainForm() const { return *main_; }

  // Opening a window: create it (and point its reference at it), let `fill`
  // set texts, show it modally, destroy it once it has been closed. The
  // reference is cleared on every way out, a failure included, so it never
  // points at a destroyed window. The window's header must be included
  // where this is called.
  template <class F>
  void Open(const std::function<void(F&)>& fill = {});
  // The same for the window whose class is named `className` (as
  // Form::className() gives it), shown only when `fill` answers true.
  // False when the program has no window of that class.
  bool OpenNamed(const std::string& className, const std::function<bool(Form&)>& fill);

 private:
  // Opens a window of class F, shown only when `fill` answers true.
  template <class F>
  void OpenIf(const std::function<bool(F&)>& fill);
  // A window opened by the program has been closed: the main window shows
  // the recent files as they are now.
  void WindowClosed();

  // The reference of a listed window class.
  template <class F>
  Form*& Reference() {
    return references_[Windows::IndexOf<F>()];
  }

  void* ValuesOf(std::type_index type, std::shared_ptr<void> (*make)()) override;
  void OpenWindow(WindowKey window) override;
  Form* OpenWindowOf(WindowKey window) const override;
  // Defined with the roads between windows (app/road.cpp).
  void RunHandOff(Form& from, WindowKey fromWindow, Way way) override;

  std::array<Form*, Windows::size> references_{};

  WindowHost& host_;
  NumberFormat format_;
  std::unique_ptr<TForm4> main_;
  std::map<std::type_index, std::shared_ptr<void>> values_;
};

// Clears a window reference when the opening ends, unless a later opening of
// the same class has taken it over meanwhile.
class ReferenceGuard {
 public:
  ReferenceGuard(Form*& reference, Form* form) : reference_(reference), form_(form) {
    reference_ = form_;
  }
  ~ReferenceGuard() {
    if (reference_ == form_) reference_ = nullptr;
  }
  ReferenceGuard(const ReferenceGuard&) = delete;
  ReferenceGuard& operator=(const ReferenceGuard&) = delete;

 private:
  Form*& reference_;
  Form* form_;
};

template <class F>
void Program::Open(const std::function<void(F&)>& fill) {
  OpenIf<F>([&fill](F& form) {
    if (fill) fill(form);
    return true;
  });
}

template <class F>
void Program::OpenIf(const std::function<bool(F&)>& fill) {
  auto form = std::make_unique<F>(*this);
  {
    // Declared after the form, so the reference is cleared before the form
    // is destroyed.
    ReferenceGuard guard(Reference<F>(), form.get());
    if (!fill(*form)) return;
    host_.ShowModal(*form);
  }
  WindowClosed();
}

}  // namespace dorva
