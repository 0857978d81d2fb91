// What the rectangular and T-section designs share: the steel (CA-50), the
// items of the "x/d lim" combo, and the compression steel of a double
// reinforcement at the limit depth.
//
// Units: fyk and stresses in kN/cm², lengths in m, moments in kN.m, steel
// areas in cm²; strains are plain ratios. Each formula is evaluated in
// checked extended precision in the written order; callers store results.
#pragma once

#include <string>

#include "common/ext.h"
#include "common/term.h"

namespace dorva {
class CalcTrace;
}

namespace dorva::reinforcement {

// Characteristic yield strength of CA-50 steel, kN/cm².
inline constexpr double kFyk = 50.0;
// How the memorials name fyk: the kN/cm² the formulas take, with its MPa.
inline constexpr const char* kFykWhat =
    "Resistência característica do aço CA-50 (500 MPa; 1 kN/cm² = 10 MPa)";
// Modulus of the steel, kN/cm².
inline constexpr long double kEs = 21000.0L;
// Strain from which the compression steel is taken as yielded.
inline constexpr long double kYieldStrain = 0.00207L;

// The limit of x/d an item of the "x/d lim" combo stands for: "0,628" is
// 0.6283, "0,5" and "0,4" themselves. False (and `xilim` untouched) for any
// other text: the combo's text is never read as a number.
bool XiLimOfItem(const std::string& text, Real& xilim);

// ε's = 0.0035·(ξlim·d − d')/(ξlim·d) [-]: strain of the compression steel at
// depth d' when the top face reaches 3.5‰.
template <class V = Ext>
V EpsCompression(Of<V> xilim, Of<V> d, Of<V> dl) {
  return V(0.0035L) * (xilim * d - dl) / (xilim * d);
}

// Whether the compression steel yields: ε's at least the yield strain.
template <class V = Ext>
auto Yields(Of<V> epsl) {
  return AtLeast(epsl, V(kYieldStrain));
}

// σ's [kN/cm²]: Es·ε's below the yield strain, fyk from it on.
template <class V = Ext>
V SigmaCompression(Of<V> epsl, Of<V> fyk) {
  if (!Yields(ValueOf(epsl))) return V(kEs) * epsl;
  return fyk;
}

// As' = ΔM/((d − d')·σ's/γs) [cm²]: compression steel for the moment ΔM
// beyond the limit moment.
template <class V = Ext>
V AsCompression(Of<V> dM, Of<V> d, Of<V> dl, Of<V> sigma, Of<V> gs) {
  return dM / ((d - dl) * sigma / gs);
}

// σ's as a step of `trace`, with the case that held (yielding or not).
Term TraceSigmaCompression(CalcTrace& trace, const Term& epsl, const Term& fyk);

}  // namespace dorva::reinforcement
