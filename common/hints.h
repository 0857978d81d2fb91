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

// Whether a list's text is one of its items: a choice, whatever the decimal
// separator in force (numeric items are written with the comma).
bool ShowsItem(const Control& list);

// Whether the value in force came from a list whose items are numbers: its
// text is one of its items (ShowsItem) or a number typed in that reads with
// `separator`.
bool ListShowsNumber(const Control& list, char32_t separator);

// The hint of a partial factor or limit that a list sets: never chosen, it
// is taken as 0.
std::string NotChosenText(std::string_view symbol);

// A dimension, diameter or partial factor typed negative: physically
// impossible, though the calculation takes it as it is. Adds the hint when
// the field's text reads as a number below zero (a text that does not read
// adds nothing: the calculation says so itself).
void NegativeHint(std::vector<Hint>& hints, const Control& field, char32_t separator);

// The fields that shape a section, as a window has them: none where it has
// no such field or does not show it.
struct SectionFields {
  const Control* bw = nullptr;
  const Control* h = nullptr;
  const Control* d = nullptr;
  const Control* dLinha = nullptr;
  const Control* bf = nullptr;
  const Control* hf = nullptr;
};

// A section that cannot be built, though the calculation takes it as it is:
// hf ≥ h, bf < bw, d ≥ h, d' ≥ d. A pair is compared once both its texts
// read as numbers; the hint goes beside the first field named and gives
// both values as they read ("hf ≥ h: a mesa não cabe na altura (hf = 0,6 m,
// h = 0,5 m)").
void ImpossibleSectionHints(std::vector<Hint>& hints, const SectionFields& fields,
                            char32_t separator);

// Bars laid out at or below the bottom face: d real ≥ h (m), from a stirrup
// diameter `phit` and a cover `c` (mm) that leave no room for them. Adds the
// hint beside the stirrup's field when d real ≥ h.
void DepthBeyondHeightHint(std::vector<Hint>& hints, const Control& stirrup, Real dReal, Real h,
                           Real phit, Real c, char32_t separator);

inline constexpr const char* kNegativeText =
    "valor negativo: fisicamente impossível (calculado como está)";

}  // namespace dorva
