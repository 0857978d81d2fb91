#include "common/form.h"

#include <cstdio>
#include <exception>
#include <new>

#include "common/errors.h"
#include "common/utf8.h"

namespace dorva {

Form::Form(WindowHost& host, const NumberFormat& format, std::string className,
           std::string caption)
    : host_(host), format_(format), className_(std::move(className)),
      caption_(std::move(caption)) {
  // Built now, so that the error boundary never allocates to show them.
  OutOfMemoryText();
  InternalErrorText();
}

void Form::Register(Control& control) { controls_.push_back(&control); }

Control* Form::Find(std::string_view name) const {
  for (Control* c : controls_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

void Form::ShowErrorSafely(const std::string& text) noexcept {
  try {
    host_.ShowError(text);
  } catch (...) {
    // The box itself could not be shown (no memory left for it): the
    // program goes on without it rather than end.
    std::fputs("dorva: an error message could not be shown\n", stderr);
  }
}

Ext Form::Num(const Control& control) const {
  try {
    return ReadNumber(control.text(), separator());
  } catch (const DorvaError&) {
    badField_ = &control;
    throw;
  }
}

void Form::Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  badField_ = nullptr;
  try {
    handler();
  } catch (const DorvaError& e) {
    std::string text;
    try {
      text = MessageBoxText(e.what());
    } catch (...) {
      ShowErrorSafely(OutOfMemoryText());
      return;
    }
    ShowErrorSafely(text);
    // Only a field of this window that is still there to type into.
    const Control* field = badField_;
    badField_ = nullptr;
    if (e.kind() == ErrorKind::Conversion && field && &field->owner() == this) {
      try {
        host_.FocusField(*field);
      } catch (...) {
        std::fputs("dorva: the field could not take the focus\n", stderr);
      }
    }
  } catch (const std::bad_alloc&) {
    ShowErrorSafely(OutOfMemoryText());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "dorva: internal error in %s: %s\n", className_.c_str(), e.what());
    ShowErrorSafely(InternalErrorText());
  } catch (...) {
    std::fprintf(stderr, "dorva: internal error in %s\n", className_.c_str());
    ShowErrorSafely(InternalErrorText());
  }
}

void Form::Click(Control& control) { Dispatch(control.handler); }

void Form::EditText(Control& control, std::string text) {
  control.setText(std::move(text));
  if (control.kind() == ControlKind::Combo) Dispatch(control.handler);
}

void Form::TypeText(Control& control, std::string_view text) {
  for (char32_t c : Utf8ToU32(text)) {
    if (control.kind() == ControlKind::Memo) {
      std::string all = control.text() + CharToUtf8(c);
      control.setText(all);
      continue;
    }
    control.setText(control.text() + CharToUtf8(c));
    if (control.kind() == ControlKind::Combo) Dispatch(control.handler);
  }
}

void Form::Pick(Control& combo, const std::string& item) {
  combo.setText(item);
  Dispatch(combo.handler);
}

}  // namespace dorva
