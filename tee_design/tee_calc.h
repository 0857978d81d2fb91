// Formulas of the T-section design with the simplified stress block.
//
// The concrete works over a block of depth 0.8 x at 0.85 fcd, so a rectangle
// of width b carries KMD = 0.68 KX - 0.272 KX^2 (KMD = M / (b d^2 fcd)). The
// functions are named by the symbols of the design and take and return
// extended values: each product is evaluated in the order written and every
// step is checked (division by zero, 0/0, square root of a negative,
// overflow). Callers store the results into Real values where the design
// stores them.
//
// Units: lengths in m, fck in MPa, fcd in kN/m^2, fyk and fyd in kN/cm^2,
// moments in kN.m, steel areas in cm^2; ratios and strains are plain numbers.
#pragma once

#include "common/ext.h"

namespace dorva::tee {

// fcd = 1000 fck / gc: design strength of the concrete, kN/m^2 (fck in MPa).
Ext Fcd(Ext fck, Ext gc);

// fyd = fyk / gs: design yield strength of the steel, kN/cm^2.
Ext Fyd(Ext fyk, Ext gs);

// KMD = M / (d^2 b fcd): dimensionless moment (M kN.m, d and b m, fcd kN/m^2).
Ext KMD(Ext M, Ext d, Ext b, Ext fcd);

// D = 0.68^2 - 1.088 KMD: discriminant of 0.272 KX^2 - 0.68 KX + KMD = 0.
Ext Discriminant(Ext kmd);

// KX = (0.68 - sqrt(D)) / 0.544: the smaller root, neutral-axis ratio x/d.
// Invalid operation for a negative D.
Ext KXSmallerRoot(Ext D);

// KZ = 1 - 0.4 KX: lever-arm ratio z/d.
Ext KZ(Ext kx);

// Whether the block of depth 0.8 x stays within a flange of thickness hf
// (hf / 0.8 >= x, both m). A block that exactly fills the flange counts as
// within it: the rectangle of width bf still holds.
bool BlockWithinFlange(Ext hf, Ext x);

// The x/d limit of a rectangle of width bf: KXLIM, or 0.6283 (the boundary of
// domains 3 and 4 for CA-50) while no limit was chosen (KXLIM = 0).
inline constexpr double kDomain34 = 0.6283;
inline Real FlangeLimit(Real kxlim) { return kxlim.value() == 0.0 ? Real(kDomain34) : kxlim; }

// Mlim = d^2 bw fcd 0.68 KXLIM (1 - 0.4 KXLIM): largest moment of a rectangle
// of width bw with x/d = KXLIM, kN.m.
Ext Mlim(Ext d, Ext bw, Ext fcd, Ext kxlim);

// Mf = fcd 0.85 hf (bf - bw) (d - hf/2): moment of the flange overhangs at
// full flange depth, kN.m.
Ext Mf(Ext fcd, Ext hf, Ext bf, Ext bw, Ext d);

// dmin = sqrt(Md / ((0.68 KXLIM - 0.272 KXLIM^2) bw fcd)): smallest effective
// depth of a rectangle of width bw with x/d = KXLIM, m.
Ext Dmin(Ext Md, Ext kxlim, Ext bw, Ext fcd);

// As = M / (KZ d fyd): tension steel of a rectangle, cm^2.
Ext AsRectangle(Ext M, Ext kz, Ext d, Ext fyd);

// As = Mw / (KZ d fyd) + Mf / ((d - hf/2) fyd): tension steel of a T (web and
// overhang shares), cm^2.
Ext AsTee(Ext Mw, Ext kz, Ext d, Ext Mf, Ext hf, Ext fyd);

// Double reinforcement of a rectangle of width bw at x/d = KXLIM.

// As = Mlim / ((1 - 0.4 KXLIM) d fyd) + (Md - Mlim) / ((d - d') fyd): tension
// steel, cm^2 (d, d' m).
Ext AsDouble(Ext mlim, Ext kxlim, Ext d, Ext fyd, Ext Md, Ext dLinha);

// The compression steel (strain, stress, area) is common/reinforcement.h's.

}  // namespace dorva::tee
