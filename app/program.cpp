#include "app/program.h"

#include <stdexcept>

#include "app/unit4.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {

Program::Program(WindowHost& host) : host_(host) {
  main_ = std::make_unique<TForm4>(*this);
  form4_ = main_.get();
}

Program::~Program() = default;

void* Program::ValuesOf(std::type_index type, std::shared_ptr<void> (*make)()) {
  std::shared_ptr<void>& slot = values_[type];
  if (!slot) slot = make();
  return slot.get();
}

namespace {

// Calls `act` with a null pointer of the window class named by `window`.
template <class Act>
auto WithWindowClass(WindowKey window, Act&& act) {
  if (window == WindowKeyOf<TForm1>()) return act(static_cast<TForm1*>(nullptr));
  if (window == WindowKeyOf<TForm2>()) return act(static_cast<TForm2*>(nullptr));
  if (window == WindowKeyOf<TForm3>()) return act(static_cast<TForm3*>(nullptr));
  if (window == WindowKeyOf<TForm5>()) return act(static_cast<TForm5*>(nullptr));
  if (window == WindowKeyOf<TForm6>()) return act(static_cast<TForm6*>(nullptr));
  if (window == WindowKeyOf<TForm7>()) return act(static_cast<TForm7*>(nullptr));
  if (window == WindowKeyOf<TForm8>()) return act(static_cast<TForm8*>(nullptr));
  throw std::logic_error("a window class the program does not open");
}

// The class names of the windows, as data files name them.
struct NamedWindow {
  const char* className;
  WindowKey window;
};
constexpr NamedWindow kNamedWindows[] = {
    {"TForm1", WindowKeyOf<TForm1>()}, {"TForm2", WindowKeyOf<TForm2>()},
    {"TForm3", WindowKeyOf<TForm3>()}, {"TForm5", WindowKeyOf<TForm5>()},
    {"TForm6", WindowKeyOf<TForm6>()}, {"TForm7", WindowKeyOf<TForm7>()},
    {"TForm8", WindowKeyOf<TForm8>()},
};

}  // namespace

bool Program::OpenNamed(const std::string& className, const std::function<bool(Form&)>& fill) {
  for (const NamedWindow& named : kNamedWindows) {
    if (className != named.className) continue;
    WithWindowClass(named.window, [this, &fill](auto* none) {
      using F = std::remove_pointer_t<decltype(none)>;
      OpenIf<F>([&fill](F& form) { return fill(form); });
    });
    return true;
  }
  return false;
}

void Program::WindowClosed() { main_->ShowRecentFiles(); }

void Program::OpenWindow(WindowKey window) {
  WithWindowClass(window, [this](auto* none) { Open<std::remove_pointer_t<decltype(none)>>(); });
}

Form* Program::OpenWindowOf(WindowKey window) const {
  if (window == WindowKeyOf<TForm4>()) return form4_;
  return WithWindowClass(window, [this](auto* none) -> Form* {
    return const_cast<Program*>(this)->Reference<std::remove_pointer_t<decltype(none)>>();
  });
}

}  // namespace dorva
