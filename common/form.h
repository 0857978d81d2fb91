// A window as a plain object: its controls by name, its handlers, and the
// one error boundary every handler runs in.
//
// A person's actions come in through Click, EditText, TypeText and Pick
// (from the Qt view or the scenario runner). Each runs the control's handler
// inside the error boundary: an error ends the handler at the failing step,
// what it wrote before stays, and the message goes to the host's message box.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/controls.h"
#include "common/ext.h"
#include "common/host.h"
#include "common/number.h"

namespace dorva {

class Form {
 public:
  Form(WindowHost& host, const NumberFormat& format, std::string className,
       std::string caption);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  const std::string& className() const { return className_; }
  const std::string& caption() const { return caption_; }

  // Every control, in the order the form declared them.
  const std::vector<Control*>& controls() const { return controls_; }
  Control* Find(std::string_view name) const;

  // --- what a person does ---------------------------------------------
  // Presses a button or chooses a menu entry.
  void Click(Control& control);
  // Replaces the whole text of an edit field, memo or combo in one change;
  // a combo's change handler runs once.
  void EditText(Control& control, std::string text);
  // Types `text` at the end, one character at a time; a combo's handler
  // runs after each character.
  void TypeText(Control& control, std::string_view text);
  // Picks an item of a combo; its change handler runs.
  void Pick(Control& combo, const std::string& item);
  // Closes the window (its close button or close box).
  void Close() { closed_ = true; }
  bool closed() const { return closed_; }

  // Runs `handler` inside the error boundary: the program's own errors show
  // their fixed messages, running out of memory shows a text built in
  // advance, and anything else (a fault of the program itself) shows one
  // internal-error message. The program goes on in every case.
  void Dispatch(const std::function<void()>& handler);

  WindowHost& host() const { return host_; }
  char32_t separator() const { return format_.separator; }

  // Called by each control's constructor.
  void Register(Control& control);

 protected:
  // Reads a control's text as a number (conversion error naming the text;
  // the boundary then points the person at that control).
  Ext Num(const Control& control) const;
  // Writes a value in the general format.
  void Put(Control& control, Real value) const {
    control.setText(ShowNumber(value, separator()));
  }

 private:
  void ShowErrorSafely(const std::string& text) noexcept;

  WindowHost& host_;
  const NumberFormat& format_;
  // The field whose text failed to read in the handler running now.
  mutable const Control* badField_ = nullptr;
  std::string className_;
  std::string caption_;
  std::vector<Control*> controls_;
  bool closed_ = false;
};

}  // namespace dorva
