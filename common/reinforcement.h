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

namespace dorva {
class CalcTrace;
}

namespace dorva::reinforcement {

// Characteristic yield strength of CA-50 steel, kN/cm².
inline constexpr double kFyk = 50.0;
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
Ext EpsCompression(Ext xilim, Ext d, Ext dl);

// σ's [kN/cm²]: Es·ε's below the yield strain, fyk from it on.
Ext SigmaCompression(Ext epsl, Ext fyk);

// As' = ΔM/((d − d')·σ's/γs) [cm²]: compression steel for the moment ΔM
// beyond the limit moment.
Ext AsCompression(Ext dM, Ext d, Ext dl, Ext sigma, Ext gs);

// Records in `trace` which case of SigmaCompression held and the stress σ's.
void TraceSigmaCompression(CalcTrace& trace, Real epsl, Real fyk, Real sigma);

}  // namespace dorva::reinforcement
