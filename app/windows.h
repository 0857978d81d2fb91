// The windows the program opens besides the main one, listed once.
//
// The list drives every place that goes from a window class to something
// else: the program's references (the window of each class open now), the
// lookup of a class by the name data files give it, and the views of the Qt
// side with their manual pages. A new window is its folder, one entry here,
// its view file, its road (app/road.cpp) and its entry in the main window.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "common/form.h"
#include "common/session.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva {

template <class... F>
struct WindowList {
  static constexpr std::size_t size = sizeof...(F);

  // Calls `act(static_cast<F*>(nullptr))` for each class, in the list's order.
  template <class Act>
  static void ForEach(Act&& act) {
    (act(static_cast<F*>(nullptr)), ...);
  }

  // The place of class G in the list.
  template <class G>
  static constexpr std::size_t IndexOf() {
    static_assert((std::is_same_v<G, F> || ...), "a window class missing from the list");
    std::size_t index = 0;
    bool found = false;
    ((found = found || std::is_same_v<G, F>, index += found ? 0 : 1), ...);
    return index;
  }
};

// Each class names itself as data files and the manual name it: kClassName.
using Windows = WindowList<TForm1, TForm2, TForm3, TForm5, TForm6, TForm7, TForm8>;

// Calls `act` with a null pointer of the listed class whose key is `window`;
// false when none is.
template <class Act>
bool WithWindowClass(WindowKey window, Act&& act) {
  bool found = false;
  Windows::ForEach([&](auto* none) {
    using F = std::remove_pointer_t<decltype(none)>;
    if (!found && window == WindowKeyOf<F>()) {
      found = true;
      act(none);
    }
  });
  return found;
}

// The same for the class named `className` ("TForm1").
template <class Act>
bool WithWindowNamed(const std::string& className, Act&& act) {
  bool found = false;
  Windows::ForEach([&](auto* none) {
    using F = std::remove_pointer_t<decltype(none)>;
    if (!found && className == F::kClassName) {
      found = true;
      act(none);
    }
  });
  return found;
}

// Calls `act(f)` with `form` as the listed class it is an instance of (its
// exact class, not a base); false when it is none of them.
template <class Act>
bool WithWindow(Form& form, Act&& act) {
  return WithWindowNamed(form.className(), [&](auto* none) {
    act(static_cast<std::remove_pointer_t<decltype(none)>&>(form));
  });
}

}  // namespace dorva
