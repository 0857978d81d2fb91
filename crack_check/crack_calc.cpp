/*
 * Looks up class limits by exact text and judges crack widths; Verified and Verdict share the same
 * two predicates, so they agree.
 */
#include "crack_check/crack_calc.h"

namespace dorva::crack {

std::vector<std::string> ClassItems() {
  std::vector<std::string> items;
  for (const ClassLimit& item : kClasses) items.emplace_back(item.text);
  return items;
}

bool WkLimOfItem(const std::string& text, Real& wkLim) {
  for (const ClassLimit& item : kClasses) {
    if (text == item.text) {
      wkLim = item.wkLim;
      return true;
    }
  }
  return false;
}

bool WkLimOfHandedClass(const std::string& text, Real& wkLim) {
  if (text == "I -  Fraca") {
    wkLim = kClasses[0].wkLim;
    return true;
  }
  return WkLimOfItem(text, wkLim);
}

bool Verified(Real wk, Real wkLim) { return !NegativeWidth(wk) && WithinLimit(wk, wkLim); }

const char* Verdict(Real wk, Real wkLim) {
  // Must come first: a negative width is also below a positive limit.
  if (NegativeWidth(wk)) return kNegativeWk;
  return WithinLimit(wk, wkLim) ? kVerified : kNotVerified;
}

}  // namespace dorva::crack
