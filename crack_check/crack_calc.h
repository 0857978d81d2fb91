// The serviceability check of crack opening (ELS-W) of a rectangular section
// with tension steel: the steel stress under the service moment, the two
// estimates of the characteristic crack width, the width kept, and the
// limits of the environmental aggressiveness classes.
//
// The section itself (modular ratio, cracked neutral axis and second moment,
// tensile strength, gross and homogenised section, cracking moment) comes
// from section_props/section_calc.h; only what belongs to the crack check is
// here.
//
// Units: bar diameters in mm, bar areas in mm², lengths of the section in cm,
// second moments in cm⁴, moments in kN·m, stresses and Es in MPa, crack
// widths in mm. Every formula is written once, over V: with Ext (the
// default) it evaluates in checked extended precision exactly in the written
// form and term order; with Term it also writes itself for the memorial
// (common/term.h). The caller stores the result (rounding it to double) where
// it keeps it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/ext.h"
#include "common/term.h"

namespace dorva::crack {

// The constant the bar area is computed with (not π to full precision).
inline constexpr long double kPi = 3.1415L;
// Modular ratio of steel to concrete taken for the steel stress.
inline constexpr double kSteelStressRatio = 15.0;
// 12.5·2.25, the divisor of φ in both crack-width estimates.
inline constexpr long double kWidthDivisor = 28.125L;
// Cracking-moment shape factors of the rectangle and of the T.
inline constexpr double kRectangleAlpha = 1.5;
inline constexpr double kTeeAlpha = 1.2;

// An aggressiveness-class item of the class combo and its limit wk,lim [mm].
struct ClassLimit {
  const char* text;
  double wkLim;
};

// The class items in the order the combo lists and compares them.
inline constexpr std::array<ClassLimit, 4> kClasses{{
    {"I-  Fraca", 0.4},
    {"II-  Moderada", 0.3},
    {"III- Forte", 0.3},
    {"IV- Muito Forte", 0.2},
}};

// The texts of kClasses, in order: the items of the class combo.
std::vector<std::string> ClassItems();

// The limit of a class item, compared exactly with the whole text in the
// order of kClasses. False (and `wkLim` untouched) for any other text: the
// combo's text is never read as a number.
bool WkLimOfItem(const std::string& text, Real& wkLim);

// The limit of a class text handed over by the detailing window, as if the
// class had been picked here: its items as above, and its own spelling of
// class I, "I -  Fraca", as class I. False (and `wkLim` untouched) for any
// other text, such as the combo's initial "Classe de Agressividade".
bool WkLimOfHandedClass(const std::string& text, Real& wkLim);

// The notes of the check. The two cracking notes begin with a blank.
inline constexpr const char* kCracked = " MD > Mr, logo a seção fissura";
inline constexpr const char* kUncracked = " MD < Mr, logo não há fissuração";
inline constexpr const char* kVerified = "ELS-W está verificado";
inline constexpr const char* kNotVerified = "ELS-W não está verificado";
// A width below zero is no width: the data contradict one another.
inline constexpr const char* kNegativeWk =
    "ELS-W não verificado: wk negativo, dados incoerentes (verifique d, h e As)";

// Whether the section cracks: Md ≥ Mr (equality cracks); both in kN·m.
template <class V = Ext>
auto Cracks(Of<V> Md, Of<V> Mr) {
  return AtLeast(Md, Mr);
}

// π as the bar area takes it, written "π" in a formula.
template <class V = Ext>
V Pi() {
  return V(kPi);
}
template <>
inline Term Pi<Term>() {
  return Term::Named("π", kPi, "3.1415");
}

// A_φ = φ²·π/4 [mm²], π = 3.1415: area of one bar of diameter φ (mm).
template <class V = Ext>
V BarArea(Of<V> phi) {
  return Square(phi) * Pi<V>() / 4;
}

// ρr = A_φ / (φ²·225) [-]: the bar area over the concrete square of side
// 15·φ around it; A_φ in mm², φ in mm. 0/0 for φ = 0.
template <class V = Ext>
V RhoR(Of<V> Aphi, Of<V> phi) {
  return Aphi / (Square(phi) * 225);
}

// σs = (Mg1 + Mg2 + ψ1·Mq) / I_II · (d − ys_Ih) · n · 1000 [MPa]: steel stress
// under the service moment, lever from the homogenised centroid; moments in
// kN·m, I_II in cm⁴, d and ys_Ih in cm, n the modular ratio.
template <class V = Ext>
V SigmaS(Of<V> Mg1, Of<V> Mg2, Of<V> psi1, Of<V> Mq, Of<V> I_II, Of<V> d, Of<V> ys_Ih,
         Of<V> n) {
  return (Mg1 + Mg2 + psi1 * Mq) / I_II * (d - ys_Ih) * n * 1000;
}

// w1 = σs²·(φ/28.125·3) / (Es·fct,m) [mm]: first crack-width estimate; σs, Es
// and fct,m in MPa, φ in mm.
template <class V = Ext>
V W1(Of<V> sigmaS, Of<V> phi, Of<V> Es, Of<V> fctm) {
  return Square(sigmaS) * (phi / V(kWidthDivisor) * 3) / (Es * fctm);
}

// w2 = φ/28.125·σs/Es·(4/ρr + 45) [mm]: second crack-width estimate; φ in mm,
// σs and Es in MPa.
template <class V = Ext>
V W2(Of<V> phi, Of<V> sigmaS, Of<V> Es, Of<V> rhoR) {
  return phi / V(kWidthDivisor) * sigmaS / Es * (4 / rhoR + 45);
}

// Whether wk is w1: only when w2 exceeds it, compared exactly. On a tie
// (0 and −0 among them) wk is w2.
template <class V = Ext>
auto KeepsW1(Of<V> w1, Of<V> w2) {
  return Less(w1, w2);
}

// wk [mm]: the smaller estimate, w1 only when w2 exceeds it (KeepsW1).
template <class V = Ext>
V Wk(Of<V> w1, Of<V> w2) {
  return KeepsW1(ValueOf(w1), ValueOf(w2)) ? w1 : w2;
}

// A width below zero: no width, the data contradict one another.
template <class V = Ext>
auto NegativeWidth(Of<V> wk) {
  return Less(wk, V(0));
}
// A width below the limit (a width equal to it fails).
template <class V = Ext>
auto WithinLimit(Of<V> wk, Of<V> wkLim) {
  return Less(wk, wkLim);
}

// Whether the check holds: 0 ≤ wk < wk,lim (a width equal to the limit
// fails, and so does a negative one).
bool Verified(Real wk, Real wkLim);

// The verdict's text: kNegativeWk for wk < 0, else kVerified or kNotVerified.
const char* Verdict(Real wk, Real wkLim);

}  // namespace dorva::crack
