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

Ext BarArea(Real phi) { return phi * phi * kPi / 4; }

Ext RhoR(Real Aphi, Real phi) { return Aphi / (phi * phi * 225); }

Ext SigmaS(Real Mg1, Real Mg2, Real psi1, Real Mq, Real I_II, Real d, Real ys_Ih, Real n) {
  return (Mg1 + Mg2 + psi1 * Mq) / I_II * (d - ys_Ih) * n * 1000;
}

Ext W1(Real sigmaS, Real phi, Real Es, Real fctm) {
  return sigmaS * sigmaS * (phi / kWidthDivisor * 3) / (Es * fctm);
}

Ext W2(Real phi, Real sigmaS, Real Es, Real rhoR) {
  return phi / kWidthDivisor * sigmaS / Es * (4 / rhoR + 45);
}

Real Wk(Real w1, Real w2) { return Ext(w2) > Ext(w1) ? w1 : w2; }

bool Verified(Real wk, Real wkLim) { return !(Ext(wk) >= Ext(wkLim)); }

}  // namespace dorva::crack
