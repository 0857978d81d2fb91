#include "common/form.h"

#include <exception>
#include <new>

#include "common/errors.h"
#include "common/utf8.h"

namespace dorva {

Form::Form(WindowHost& host, const NumberFormat& format, std::string className,
           std::string caption)
    : host_(host), format_(format), className_(std::move(className)),
      caption_(std::move(caption)) {}

void Form::Register(Control& control) { controls_.push_back(&control); }

Control* Form::Find(std::string_view name) const {
  for (Control* c : controls_) {
    if (c->name() == name) return c;
  }
  return nullptr;
}

void Form::Dispatch(const std::function<void()>& handler) {
  if (!handler) return;
  try {
    handler();
  } catch (const DorvaError& e) {
    host_.ShowError(MessageBoxText(e.what()));
  } catch (const std::bad_alloc&) {
    host_.ShowError(MessageBoxText("Out of memory"));
  } catch (const std::exception& e) {
    host_.ShowError(MessageBoxText(e.what()));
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
