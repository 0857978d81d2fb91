// Hints: what a window says beside a field, without a message box and
// without changing what it computes, when the value in force is not what
// the window shows or cannot be what a person meant.
//
// A window lists its hints from its state whenever asked (Form::Hints), so
// they never lag behind a text set by another window. The Qt view marks each
// field and lists the texts at the window's foot; the memorial states those
// in force when a calculation begins.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ext.h"

namespace dorva {

class Control;

struct Hint {
  const Control* field = nullptr;  // the field or list it is about
  std::string text;
  // Said at the window's foot at once, not only beside results: what the
  // window was handed cannot wait for a calculation.
  bool atOnce = false;
};

// A value chosen from a list. `listShowsIt` when the list's text is what the
// value in force came from; otherwise the value was never chosen (0) or was
// chosen in an earlier opening of the window. `shown` is the value in force
// as the hint writes it. Adds nothing when the list shows it.
void ChoiceHint(std::vector<Hint>& hints, const Control& list, std::string_view symbol,
                bool listShowsIt, bool chosen, std::string_view shown);

// The hint of a partial factor or limit that a list sets: never chosen, it
// is taken as 0.
std::string NotChosenText(std::string_view symbol);

// A dimension, diameter or partial factor typed negative: physically
// impossible, though the calculation takes it as it is. Adds the hint when
// the field's text reads as a number below zero (a text that does not read
// adds nothing: the calculation says so itself).
void NegativeHint(std::vector<Hint>& hints, const Control& field, char32_t separator);

inline constexpr const char* kNegativeText =
    "valor negativo: fisicamente impossível (calculado como está)";

}  // namespace dorva
