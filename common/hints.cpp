#include "common/hints.h"

#include "common/controls.h"
#include "common/errors.h"
#include "common/number.h"

namespace dorva {

std::string NotChosenText(std::string_view symbol) {
  return std::string(symbol) + " não escolhido: tomado como 0";
}

void ChoiceHint(std::vector<Hint>& hints, const Control& list, std::string_view symbol,
                bool listShowsIt, bool chosen, std::string_view shown) {
  if (listShowsIt) return;
  if (!chosen) {
    hints.push_back({&list, NotChosenText(symbol)});
    return;
  }
  hints.push_back(
      {&list, std::string(symbol) + " em vigor: " + std::string(shown) + " (escolhido antes)"});
}

void NegativeHint(std::vector<Hint>& hints, const Control& field, char32_t separator) {
  try {
    if (ReadNumber(field.text(), separator) < Ext(0)) hints.push_back({&field, kNegativeText});
  } catch (const DorvaError&) {
    // Not a number: the calculation's own message says so.
  }
}

}  // namespace dorva
