// Geometric characteristics of a reinforced-concrete beam section,
// rectangular or T, with tension steel As and optional compression steel As':
// the material constants, the gross concrete section (Stage I), the cracking
// moment, the homogenised section (Stage I with the steel counted αe times)
// and the cracked section (Stage II, concrete in tension ignored).
//
// A rectangle is the T with hf = 0 and bf = bw. Depths d and d' and the
// centroid depths ys are measured down from the top face; the heights yi from
// the bottom face. The tensile face is the bottom face, except for a T under
// a negative moment (its flange in tension, at the end of this file).
//
// Units: lengths in cm, areas in cm², second moments in cm⁴, fck, Es and Ecs
// in MPa, moments in kN·m. Every formula is written once, over V: with Ext
// (the default) it evaluates in checked extended precision exactly in the
// written form and term order; with Term it also writes itself for the
// memorial (common/term.h). The caller stores the result (rounding it to
// double) where it keeps it.
//
// `doubleSteel` switches on the compression-steel terms of the homogenised
// section and of the cracked area; the cracked neutral axis and second moment
// always carry As' (pass 0 without compression steel).
#pragma once

#include "common/ext.h"
#include "common/term.h"

namespace dorva::section {

// Ecs = 4760·√fck [MPa]: secant modulus of the concrete; fck in MPa.
template <class V = Ext>
V Ecs(Of<V> fck) {
  return 4760 * Sqrt(fck);
}

// αe = Es / Ecs [-]: modular ratio of steel to concrete; both in MPa.
template <class V = Ext>
V AlphaE(Of<V> Es, Of<V> Ecs) {
  return Es / Ecs;
}

// fct,m = 0.3·fck^(2/3) [MPa], evaluated as exp((2/3)·ln fck + ln 0.3)
// and written as the power: mean tensile strength of the concrete; fck in
// MPa.
template <class V = Ext>
V Fctm(Of<V> fck) {
  return WrittenAsPower(V(0.3L), fck, 2, 3, Exp(Fraction<V>(2, 3) * Ln(fck) + Ln(V(0.3L))));
}

// --- Gross section (Stage I) ----------------------------------------------

// A_I = bw·h + (bf − bw)·hf [cm²]: gross concrete area.
template <class V = Ext>
V A_I(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf) {
  return bw * h + (bf - bw) * hf;
}

// yi_I = [(h − hf)·bw·(h − hf)/2 + hf·bf·(h − hf/2)] / A_I [cm]: centroid
// height above the bottom face; A_I in cm².
template <class V = Ext>
V yi_I(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> A_I) {
  return ((h - hf) * bw * (h - hf) / 2 + hf * bf * (h - hf / 2)) / A_I;
}

// ys_I = [hf²·(bf − bw)/2 + h²·bw/2] / A_I [cm]: centroid depth below the top
// face; A_I in cm².
template <class V = Ext>
V ys_I(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> A_I) {
  return (Square(hf) * (bf - bw) / 2 + Square(h) * bw / 2) / A_I;
}

// I_I = hf²·(bf − bw)·hf/12 + h²·bw·h/12 + (ys_I − hf/2)²·(bf − bw)·hf
//       + (yi_I − h/2)²·bw·h [cm⁴]: second moment about the centroid, from
// the centroid's depth ys_I and height yi_I (cm).
template <class V = Ext>
V I_I(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> ys_I, Of<V> yi_I) {
  return Square(hf) * (bf - bw) * hf / 12 + Square(h) * bw * h / 12 +
         Square(ys_I - hf / 2) * (bf - bw) * hf + Square(yi_I - h / 2) * bw * h;
}

// Mr = α·fct,m·1000·I_I·1e-8 / (yi_I/100) [kN·m]: cracking moment, the
// bottom face at fct,m; α the shape factor, fct,m in MPa, I_I in cm⁴, yi_I in
// cm. With the top face in tension (a T's flange in tension) the distance
// from the centroid to the tension face is ys_I in place of yi_I.
template <class V = Ext>
V Mr(Of<V> alpha, Of<V> fctm, Of<V> I_I, Of<V> yi_I) {
  return alpha * fctm * 1000 * I_I * V(1e-8L) / (yi_I / 100);
}

// --- Homogenised section (Stage I, steel counted αe times) ----------------

// A_Ih = bw·h + (bf − bw)·hf + (αe − 1)·As [+ (αe − 1)·As'] [cm²]:
// homogenised area; As, As' in cm².
template <class V = Ext>
V A_Ih(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> alphaE, Of<V> As, Of<V> AsLinha,
       bool doubleSteel) {
  V sum = bw * h + (bf - bw) * hf + (alphaE - 1) * As;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha;
  return sum;
}

// ys_Ih = [(bf − bw)·hf·hf/2 + bw·h·h/2 + (αe − 1)·As·d [+ (αe − 1)·As'·d']]
//         / A_Ih [cm]: homogenised centroid depth below the top face.
template <class V = Ext>
V ys_Ih(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE, Of<V> As,
        Of<V> AsLinha, bool doubleSteel, Of<V> A_Ih) {
  V sum = (bf - bw) * hf * hf / 2 + bw * h * h / 2 + (alphaE - 1) * As * d;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha * dLinha;
  return sum / A_Ih;
}

// yi_Ih = [(h − hf)·bw·(h − hf)/2 + hf·bf·(h − hf/2) + (αe − 1)·As·(h − d)
//          [+ (αe − 1)·As'·(h − d')]] / A_Ih [cm]: homogenised centroid
// height above the bottom face.
template <class V = Ext>
V yi_Ih(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE, Of<V> As,
        Of<V> AsLinha, bool doubleSteel, Of<V> A_Ih) {
  V sum = (h - hf) * bw * (h - hf) / 2 + hf * bf * (h - hf / 2) + (alphaE - 1) * As * (h - d);
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha * (h - dLinha);
  return sum / A_Ih;
}

// I_Ih = hf²·(bf − bw)·hf/12 + h²·bw·h/12 + (ys_Ih − hf/2)²·(bf − bw)·hf
//        + (ys_Ih − h/2)²·bw·h + (ys_Ih − d)²·(αe − 1)·As
//        [+ (ys_Ih − d')²·(αe − 1)·As'] [cm⁴]: homogenised second moment
// about the centroid at depth ys_Ih (cm).
template <class V = Ext>
V I_Ih(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE, Of<V> As,
       Of<V> AsLinha, bool doubleSteel, Of<V> ys_Ih) {
  V sum = Square(hf) * (bf - bw) * hf / 12 + Square(h) * bw * h / 12 +
          Square(ys_Ih - hf / 2) * (bf - bw) * hf + Square(ys_Ih - h / 2) * bw * h +
          Square(ys_Ih - d) * (alphaE - 1) * As;
  if (doubleSteel) sum = sum + Square(ys_Ih - dLinha) * (alphaE - 1) * AsLinha;
  return sum;
}

// --- Cracked section (Stage II) --------------------------------------------

// The root (√(b² − 4·a·c) − b) / (2·a) of a·x² + b·x + c = 0, always with
// the plus sign: "Floating point division by zero" for a = 0 (b ≠ 0),
// "Invalid floating point operation" for a negative discriminant. (The sum
// √… + (0 − b) of the formula as first written is this very difference:
// 0 − b is −b exactly, and adding −b is subtracting b.)
template <class V = Ext>
V PositiveRoot(Of<V> a, Of<V> b, Of<V> c) {
  return (Sqrt(Square(b) - 4 * a * c) - b) / (2 * a);
}

// The coefficients of the balance of first moments about the neutral axis
// of a section whose whole flange is compressed, a·x² + b·x + c = 0:
//   a = bw/2 [cm],
//   b = (bf − bw)·hf + (αe − 1)·As' + αe·As [cm²],
//   c = (1 − αe)·d'·As' − d·αe·As − 0.5·hf·hf·(bf − bw) [cm³].
template <class V = Ext>
V BalanceA(Of<V> bw) {
  return bw / 2;
}
template <class V = Ext>
V BalanceB(Of<V> bw, Of<V> bf, Of<V> hf, Of<V> alphaE, Of<V> As, Of<V> AsLinha) {
  return (bf - bw) * hf + (alphaE - 1) * AsLinha + alphaE * As;
}
template <class V = Ext>
V BalanceC(Of<V> bw, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE, Of<V> As,
           Of<V> AsLinha) {
  return (1 - alphaE) * dLinha * AsLinha - d * alphaE * As - V(0.5L) * hf * hf * (bf - bw);
}

// x_II [cm] of a section whose whole flange is compressed: the positive root
// of the balance above, with a, b and c carried in extended precision.
template <class V = Ext>
V x_IIFlangeCompressed(Of<V> bw, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE,
                       Of<V> As, Of<V> AsLinha) {
  const V a = BalanceA<V>(bw);
  const V b = BalanceB<V>(bw, bf, hf, alphaE, As, AsLinha);
  const V c = BalanceC<V>(bw, bf, hf, d, dLinha, alphaE, As, AsLinha);
  return PositiveRoot<V>(a, b, c);
}

// Whether a T's compressed-flange root passes the flange (root > hf), the
// root compared exactly, unrounded, with hf.
template <class V = Ext>
auto RootPastFlange(Of<V> root, Of<V> hf) {
  return Greater(root, hf);
}

// Whether a T's compressed-flange root lies within the flange (root ≤ hf,
// not RootPastFlange), so that only part of the overhang is compressed.
// Never for a rectangle (hf = 0).
bool WithinFlange(Ext root, Real hf);

// x_II [cm]: Stage II neutral-axis depth below the top face. The root of the
// compressed-flange balance; for a T whose root lies within the flange
// (WithinFlange) x_II is the root of the same balance for a rectangle of
// width bf instead: bw = bf and hf = 0.
Ext x_II(Real bw, Real bf, Real hf, Real d, Real dLinha, Real alphaE, Real As, Real AsLinha);

// A_II = bw·x_II + As·αe [+ (αe − 1)·As'] [cm²]: cracked area (the flange
// overhang not counted).
template <class V = Ext>
V A_II(Of<V> bw, Of<V> x_II, Of<V> alphaE, Of<V> As, Of<V> AsLinha, bool doubleSteel) {
  V sum = bw * x_II + As * alphaE;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha;
  return sum;
}

// yi_II = h − x_II [cm]: neutral-axis height above the bottom face.
template <class V = Ext>
V yi_II(Of<V> h, Of<V> x_II) {
  return h - x_II;
}

// Whether the cracked second moment is that of the T: hf ≠ 0 and x_II > hf,
// compared exactly.
inline bool TeeBelowFlange(Ext x_II, Ext hf) { return hf != Ext(0) && x_II > hf; }

// I_II [cm⁴]: cracked second moment about the neutral axis at depth x_II (cm).
// A T with x_II below the flange (TeeBelowFlange):
//   x_II²·(bw·x_II)/3 + [(x_II − hf/2)²·(bf − bw)·hf + hf²·hf/12·(bf − bw)]
//   + (x_II − d')²·(αe − 1)·As' + (x_II − d)²·αe·As;
// otherwise (the neutral axis within the flange, or a rectangle, hf = 0), as
// a rectangle of width bf:
//   x_II²·(bf·x_II)/3 + (x_II − d')²·(αe − 1)·As' + (x_II − d)²·αe·As.
template <class V = Ext>
V I_II(Of<V> x_II, Of<V> bw, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha, Of<V> alphaE, Of<V> As,
       Of<V> AsLinha) {
  const V& x = x_II;
  if (TeeBelowFlange(ValueOf(x), ValueOf(hf))) {
    return Square(x) * (bw * x) / 3 +
           (Square(x - hf / 2) * (bf - bw) * hf + Square(hf) * hf / 12 * (bf - bw)) +
           Square(x - dLinha) * (alphaE - 1) * AsLinha + Square(x - d) * alphaE * As;
  }
  return Square(x) * (bf * x) / 3 + Square(x - dLinha) * (alphaE - 1) * AsLinha +
         Square(x - d) * alphaE * As;
}

// --- Flange in tension (a negative moment on a T) -------------------------
//
// A negative moment puts the T's flange in tension and compresses the
// bottom of its web. The compressed face is then the bottom face: d, d' and
// x_II are measured up from it. The gross section (Stage I) is the same T,
// its tension fibre at the top face (Mr above, with ys_I). The cracked
// section (Stage II) is the rectangle of width bw of the web's bottom: x_II
// and I_II are the rectangle's (bf = bw, hf = 0 in the formulas above). The
// homogenised section is the same T with the steel d above the bottom face:

// yi_Ih = [(h − hf)·bw·(h − hf)/2 + hf·bf·(h − hf/2) + (αe − 1)·As·d
//          [+ (αe − 1)·As'·d']] / A_Ih [cm]: with the flange in tension, the
// homogenised centroid's height above the bottom (compressed) face, the
// tension steel at the height d and the compression steel at d'.
template <class V = Ext>
V yi_IhFlangeInTension(Of<V> bw, Of<V> h, Of<V> bf, Of<V> hf, Of<V> d, Of<V> dLinha,
                       Of<V> alphaE, Of<V> As, Of<V> AsLinha, bool doubleSteel, Of<V> A_Ih) {
  V sum = (h - hf) * bw * (h - hf) / 2 + hf * bf * (h - hf / 2) + (alphaE - 1) * As * d;
  if (doubleSteel) sum = sum + (alphaE - 1) * AsLinha * dLinha;
  return sum / A_Ih;
}

}  // namespace dorva::section
