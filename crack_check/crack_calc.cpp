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

bool Cracks(Real Md, Real Mr) { return !(Ext(Md) < Ext(Mr)); }

bool Verified(Real wk, Real wkLim) { return !(Ext(wk) < Ext(0)) && !(Ext(wk) >= Ext(wkLim)); }

const char* Verdict(Real wk, Real wkLim) {
  if (Ext(wk) < Ext(0)) return kNegativeWk;
  return Verified(wk, wkLim) ? kVerified : kNotVerified;
}

}  // namespace dorva::crack
