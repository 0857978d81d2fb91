/*
 * Holds the state of one run and opens its windows. Calculation values are made once per type, on
 * first request, and the class of a window is found by key or by name among the listed ones. An
 * unknown name answers false, while an unknown key throws.
 */
#include "app/program.h"

#include <stdexcept>

#include "app/unit4.h"

namespace dorva {

Program::Program(WindowHost& host) : host_(host) { main_ = std::make_unique<TForm4>(*this); }

Program::~Program() = default;

void* Program::ValuesOf(std::type_index type, std::shared_ptr<void> (*make)()) {
  std::shared_ptr<void>& slot = values_[type];
  // The slot keeps ownership, so later windows get the same values.
  if (!slot) slot = make();
  return slot.get();
}

bool Program::OpenNamed(const std::string& className, const std::function<bool(Form&)>& fill) {
  return WithWindowNamed(className, [this, &fill](auto* none) {
    using F = std::remove_pointer_t<decltype(none)>;
    OpenIf<F>([&fill](F& form) { return fill(form); });
  });
}

void Program::WindowClosed() { main_->ShowRecentFiles(); }

void Program::OpenWindow(WindowKey window) {
  const bool listed = WithWindowClass(
      window, [this](auto* none) { Open<std::remove_pointer_t<decltype(none)>>(); });
  if (!listed) throw std::logic_error("a window class the program does not open");
}

Form* Program::OpenWindowOf(WindowKey window) const {
  // The main window is held by main_, not in references_, so it is answered before the list is
  // searched.
  if (window == WindowKeyOf<TForm4>()) return main_.get();
  Form* open = nullptr;
  const bool listed = WithWindowClass(window, [this, &open](auto* none) {
    open = const_cast<Program*>(this)->Reference<std::remove_pointer_t<decltype(none)>>();
  });
  if (!listed) throw std::logic_error("a window class the program does not open");
  return open;
}

}  // namespace dorva
