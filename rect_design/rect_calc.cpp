/*
 * Finds which strain domain a dimensionless moment falls in and solves that domain's equation for
 * x/d. Classify must come before Bisect, because the root is sought only inside the bracket of the
 * domain given.
 */
#include "rect_design/rect_calc.h"

namespace dorva::rect {

Domain Classify(Real KMD, Real KMDlim) {
  for (const Domain domain : kDomains) {
    if (InDomain(domain, KMD, KMDlim)) return domain;
  }
  return Domain::None;
}

const std::string& DomainNote(Domain domain) {
  static const std::string notes[] = {"Sub-domínio 2a", "Sub-domínio 2b", "Domínio 3", ""};
  return notes[static_cast<int>(domain)];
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
    // KMD(ξ) grows with ξ within each bracket, so a value at or above the target puts the root at
    // or below xi.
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
