// Formulas of the T-section design with the simplified stress block.
//
// The concrete works over a block of depth 0.8 x at 0.85 fcd, so a rectangle
// of width b carries KMD = 0.68 KX - 0.272 KX^2 (KMD = M / (b d^2 fcd)). The
// functions are named by the symbols of the design. Every formula is written
// once, over V: with Ext (the default) it evaluates in checked extended
// precision exactly in the written form and order (division by zero, 0/0,
// square root of a negative, overflow); with Term it also writes itself for
// the memorial (common/term.h). Callers store the results into Real values
// where the design stores them.
//
// Units: lengths in m, fck in MPa, fcd in kN/m^2, fyk and fyd in kN/cm^2,
// moments in kN.m, steel areas in cm^2; ratios and strains are plain numbers.
#pragma once

#include "common/ext.h"
#include "common/term.h"

namespace dorva::tee {

// fcd = fck·1000/γc: design strength of the concrete, kN/m^2 (fck in MPa).
template <class V = Ext>
V Fcd(Of<V> fck, Of<V> gc) {
  return fck * 1000 / gc;
}

// fyd = fyk/γs: design yield strength of the steel, kN/cm^2.
template <class V = Ext>
V Fyd(Of<V> fyk, Of<V> gs) {
  return fyk / gs;
}

// KMD = M/(d²·b·fcd): dimensionless moment (M kN.m, d and b m, fcd kN/m^2).
template <class V = Ext>
V KMD(Of<V> M, Of<V> d, Of<V> b, Of<V> fcd) {
  return M / (Square(d) * b * fcd);
}

// D = 0.68² − 1.088·KMD: discriminant of 0.272 KX^2 - 0.68 KX + KMD = 0.
template <class V = Ext>
V Discriminant(Of<V> kmd) {
  return Square(V(0.68L)) - V(1.088L) * kmd;
}

// KX = (0.68 − √D)/0.544: the smaller root, neutral-axis ratio x/d.
// Invalid operation for a negative D.
template <class V = Ext>
V KXSmallerRoot(Of<V> D) {
  return (V(0.68L) - Sqrt(D)) / V(0.544L);
}

// KZ = 1 − 0.4·KX: lever-arm ratio z/d.
template <class V = Ext>
V KZ(Of<V> kx) {
  return 1 - V(0.4L) * kx;
}

// hf/0.8: the depth x of the neutral axis at which the block of depth 0.8 x
// just fills a flange of thickness hf, m.
template <class V = Ext>
V FlangeFilled(Of<V> hf) {
  return hf / V(0.8L);
}

// Whether the block of depth 0.8 x stays within a flange of thickness hf
// (hf / 0.8 ≥ x, both m). A block that exactly fills the flange counts as
// within it: the rectangle of width bf still holds.
template <class V = Ext>
auto BlockWithinFlange(Of<V> hf, Of<V> x) {
  return AtLeast(FlangeFilled<V>(hf), x);
}

// The x/d that parts the notes of domains 2 and 3: below it domain 2, above
// it domain 3, and no note at it exactly.
inline constexpr long double kDomain23 = 0.259L;

// The x/d limit of a rectangle of width bf: KXLIM, or 0.6283 (the boundary of
// domains 3 and 4 for CA-50) while no limit was chosen (KXLIM = 0).
inline constexpr double kDomain34 = 0.6283;
inline Real FlangeLimit(Real kxlim) { return kxlim.value() == 0.0 ? Real(kDomain34) : kxlim; }

// Mlim = d²·bw·fcd·0.68·KXLIM·(1 − 0.4·KXLIM): largest moment of a rectangle
// of width bw with x/d = KXLIM, kN.m.
template <class V = Ext>
V Mlim(Of<V> d, Of<V> bw, Of<V> fcd, Of<V> kxlim) {
  return Square(d) * bw * fcd * V(0.68L) * kxlim * (1 - V(0.4L) * kxlim);
}

// Mf = fcd·0.85·hf·(bf − bw)·(d − hf/2): moment of the flange overhangs at
// full flange depth, kN.m.
template <class V = Ext>
V Mf(Of<V> fcd, Of<V> hf, Of<V> bf, Of<V> bw, Of<V> d) {
  return fcd * V(0.85L) * hf * (bf - bw) * (d - hf / 2);
}

// dmin = √(Md/((0.68·KXLIM − 0.272·KXLIM²)·bw·fcd)): smallest effective
// depth of a rectangle of width bw with x/d = KXLIM, m.
template <class V = Ext>
V Dmin(Of<V> Md, Of<V> kxlim, Of<V> bw, Of<V> fcd) {
  return Sqrt(Md / ((V(0.68L) * kxlim - V(0.272L) * Square(kxlim)) * bw * fcd));
}

// As = M/(KZ·d·fyd): tension steel of a rectangle, cm^2.
template <class V = Ext>
V AsRectangle(Of<V> M, Of<V> kz, Of<V> d, Of<V> fyd) {
  return M / (kz * d * fyd);
}

// As = Mw/(KZ·d·fyd) + Mf/((d − hf/2)·fyd): tension steel of a T (web and
// overhang shares), cm^2.
template <class V = Ext>
V AsTee(Of<V> Mw, Of<V> kz, Of<V> d, Of<V> Mf, Of<V> hf, Of<V> fyd) {
  return Mw / (kz * d * fyd) + Mf / ((d - hf / 2) * fyd);
}

// Double reinforcement of a rectangle of width bw at x/d = KXLIM.

// As = Mlim/((1 − 0.4·KXLIM)·d·fyd) + (Md − Mlim)/((d − d')·fyd): tension
// steel, cm^2 (d, d' m).
template <class V = Ext>
V AsDouble(Of<V> mlim, Of<V> kxlim, Of<V> d, Of<V> fyd, Of<V> Md, Of<V> dLinha) {
  return mlim / ((1 - V(0.4L) * kxlim) * d * fyd) + (Md - mlim) / ((d - dLinha) * fyd);
}

// The compression steel (strain, stress, area) is common/reinforcement.h's.

}  // namespace dorva::tee
