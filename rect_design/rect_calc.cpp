#include "rect_design/rect_calc.h"

namespace dorva::rect {

Domain Classify(Real KMD, Real KMDlim) {
  const Ext k = KMD;
  if (k >= Ext(0) && k <= Ext(kKMD2a)) return Domain::D2a;
  if (k > Ext(kKMD2a) && k < Ext(kKMD2b)) return Domain::D2b;
  if (k >= Ext(kKMD2b) && k <= Ext(KMDlim)) return Domain::D3;
  return Domain::None;
}

const std::string& DomainNote(Domain domain) {
  static const std::string notes[] = {"Sub-domínio 2a", "Sub-domínio 2b", "Domínio 3", ""};
  return notes[static_cast<int>(domain)];
}

Real LowerBound(Domain domain) {
  switch (domain) {
    case Domain::D2a: return 0.0;
    case Domain::D2b: return kXi2a;
    default: return kXi2b;
  }
}

Real UpperBound(Domain domain, Real xilim) {
  switch (domain) {
    case Domain::D2a: return kXi2a;
    case Domain::D2b: return kXi2b;
    default: return xilim;
  }
}

Real Bisect(Domain domain, Real KMD, Real xilim) {
  Real lower = LowerBound(domain);
  Real upper = UpperBound(domain, xilim);
  Real xi = 0.0;
  Real KMDcalc = 0.0;
  Real error = KMD - KMDcalc;
  while (Ext(error) > Ext(kTolerance)) {
    xi = (lower + upper) / 2;
    KMDcalc = KMDOf(domain, xi);
    if (Ext(KMDcalc) >= Ext(KMD)) {
      upper = xi;
    } else {
      lower = xi;
    }
    error = Abs(KMD - KMDcalc);
  }
  return xi;
}

}  // namespace dorva::rect
