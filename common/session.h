// What a window may ask of the run it belongs to: its unit's calculation
// values, the window host and the number format, opening another window,
// the window of a class open beneath it, and a hand-off to another window.
//
// The run itself (app/program.h) knows every window; a window knows only
// this, so no window depends on another window's header to open it or hand
// over to it. A window class is named here by its declaration alone.
#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "common/host.h"
#include "common/number.h"

namespace dorva {

class Form;

// An identity of a window class, usable where the class is only declared.
using WindowKey = const void*;
template <class F>
inline constexpr char kWindowKeyOf = 0;
template <class F>
constexpr WindowKey WindowKeyOf() {
  return &kWindowKeyOf<F>;
}

// The roads out of a window: onward is the next step of the engineer's road
// (design, then detailing, then the crack-width check).
enum class Way { Onward };

class Session {
 public:
  virtual WindowHost& host() const = 0;
  virtual const NumberFormat& format() const = 0;

  // The calculation values of a unit (Unit1Values ...), zero at the start of
  // the run and shared by every opening of its window.
  template <class V>
  V& Values() {
    return *static_cast<V*>(ValuesOf(std::type_index(typeid(V)),
                                     [] { return std::shared_ptr<void>(std::make_shared<V>()); }));
  }

  // Opens a window of class F, shows it modally and destroys it once closed.
  template <class F>
  void Open() {
    OpenWindow(WindowKeyOf<F>());
  }

  // The window of class F open beneath (null when none is). F's header must
  // be included where this is called.
  template <class F>
  F* Beneath() const {
    return static_cast<F*>(OpenWindowOf(WindowKeyOf<F>()));
  }

  // Opens the window at the end of the road `way` out of `from`, with what
  // `from` hands over to it; the run knows where each road goes and what it
  // copies, so a window names none of the windows after it.
  template <class From>
  void HandOff(From& from, Way way = Way::Onward) {
    RunHandOff(from, WindowKeyOf<From>(), way);
  }

 protected:
  ~Session() = default;

  virtual void* ValuesOf(std::type_index type, std::shared_ptr<void> (*make)()) = 0;
  virtual void OpenWindow(WindowKey window) = 0;
  virtual Form* OpenWindowOf(WindowKey window) const = 0;
  virtual void RunHandOff(Form& from, WindowKey fromWindow, Way way) = 0;
};

}  // namespace dorva
