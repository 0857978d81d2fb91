// Detailing of the longitudinal bars of a beam section, a rectangle or a T
// whose bars go across its web: the standard bar options, the limits of
// reinforcement, the minimum spacings and the cover, the arrangement of the
// bars in layers across the web, and the real effective depth that the
// arrangement gives.
//
// Units: bw, h, d, bf and hf in m; cover, spacings, widths and bar and
// stirrup diameters in mm; steel areas in cm²; distances of the layers from
// the bottom face in cm; fck in MPa. Every formula is written once, over V:
// with Ext (the default) it evaluates in checked extended precision exactly
// in the written form and order; with Term it also writes itself for the
// memorial (common/term.h). The caller stores the result (rounding it to
// double) where the detailing stores it; a value stored within a formula is
// marked Stored.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/ext.h"
#include "common/term.h"

namespace dorva::detailing {

// `x` rounded to a double, as the detailing stores it before it goes on,
// and written as `x` is.
inline Ext Stored(Ext x) { return Store(x); }
inline Term Stored(const Term& x) {
  return Term::Written(Store(x.value()), x.symbols(), x.numbers(), x.rank());
}

// The largest of a, b and c, the first of equals; written "máx(a; b; c)".
Ext Largest(Ext a, Ext b, Ext c);
Term Largest(const Term& a, const Term& b, const Term& c);

// One row of the bar-option table: a count of bars of one diameter.
struct BarOption {
  int bars = 0;  // count
  Real phi;      // bar diameter, mm
  Real area;     // area of all the bars, cm²
};

// The table has 38 rows, numbered 1 to 38 (row r at index r − 1).
inline constexpr int kRows = 38;
using BarTable = std::array<BarOption, kRows>;

// The 38 standard options in strictly increasing area, 2×6.3 mm to 8×25 mm;
// the areas are the decimal values of the table, not computed.
const BarTable& StandardOptions();

// Whether an option's area [cm²] covers As: As ≤ area.
template <class V = Ext>
auto Covers(Of<V> As, Of<V> area) {
  return AtMost(As, area);
}

// Row (1 to 38) of the first option whose area covers As [cm²] (Covers);
// 0 when As exceeds the last row's area (there is no option). An As of at
// most 0.64 (zero and negative included) takes row 1.
int ChooseOption(const BarTable& table, Real As);

// "3 barras de 10 mm (2,4cm²)": count, diameter and area of an option.
std::string OptionText(const BarOption& option, char32_t separator);

// Written in place of an option when the area lies above the table.
inline constexpr const char* kAboveTable = "Armadura acima de 40 cm²: detalhe manualmente";

// The concrete area Ac that the limits of reinforcement take, by its parts
// (m): the web bw·h and, for a T, the overhangs of the flange (bf − bw)·hf,
// so that Ac = bw·h + (bf − bw)·hf. A rectangle has no flange.
template <class V = Ext>
struct ConcreteArea {
  V bw, h;
  std::optional<V> bf, hf;  // a T's flange: both or neither
};

// ρ·Ac [m²]: a rate ρ on the concrete area, taken into each part:
// ρ·bw·h, plus ρ·(bf − bw)·hf for a T. A T with bf = bw adds a zero to the
// rectangle's ρ·bw·h, so it gives the rectangle's value to the last bit.
template <class V = Ext>
V RateOnArea(Of<V> rate, const ConcreteArea<V>& Ac) {
  V sum = rate * Ac.bw * Ac.h;
  if (Ac.bf && Ac.hf) sum = sum + rate * (*Ac.bf - Ac.bw) * *Ac.hf;
  return sum;
}

// As_min = 0.035·Ac·fck·1000·γs/(50·γc) [cm²]: the rate 0.035 fcd/fyd on
// the concrete area (m²; fck in MPa; fyk = 50 kN/cm²). For a rectangle
// 0.035·bw·h·fck·1000·γs/(50·γc), evaluated in that order.
template <class V = Ext>
V AsMin(const ConcreteArea<V>& Ac, Of<V> fck, Of<V> gs, Of<V> gc) {
  return RateOnArea<V>(V(0.035L), Ac) * fck * 1000 * gs / (50 * gc);
}
template <class V = Ext>
V AsMin(Of<V> bw, Of<V> h, Of<V> fck, Of<V> gs, Of<V> gc) {
  return AsMin<V>(ConcreteArea<V>{bw, h, {}, {}}, fck, gs, gc);
}

// As_max = 0.04·Ac·10000 [cm²]: 4 % of the concrete area (m²). For a
// rectangle 0.04·bw·h·10000.
template <class V = Ext>
V AsMax(const ConcreteArea<V>& Ac) {
  return RateOnArea<V>(V(0.04L), Ac) * 10000;
}
template <class V = Ext>
V AsMax(Of<V> bw, Of<V> h) {
  return AsMax<V>(ConcreteArea<V>{bw, h, {}, {}});
}

// c = (c_min + Δc)·1000 [mm]; the sum (m) is stored as a double first.
template <class V = Ext>
V Cover(Of<V> cmin, Of<V> dc) {
  return Stored(cmin + dc) * 1000;
}

// a_h,min = máx(20; φ; 1.2·d_max) [mm]: clear horizontal spacing.
template <class V = Ext>
V MinSpacingH(Of<V> phi, Of<V> dmax) {
  return Largest(V(20), phi, V(1.2L) * dmax);
}

// a_v,min = máx(20; φ; 0.5·d_max) [mm]: clear vertical spacing.
template <class V = Ext>
V MinSpacingV(Of<V> phi, Of<V> dmax) {
  return Largest(V(20), phi, V(0.5L) * dmax);
}

// W = 1000·bw − 2·(c + φt) [mm]: clear width inside the stirrup legs
// (bw in m, c and φt in mm).
template <class V = Ext>
V ClearWidth(Of<V> bw, Of<V> c, Of<V> phit) {
  return 1000 * bw - 2 * (c + phit);
}

// s(k) = (W − k·1.04·φ)/(k − 1) [mm]: clear spacing of k bars across W,
// each bar taking 1.04 φ. k is at least 2; k − 1, an integer, is exact.
template <class V = Ext>
V Spacing(Of<V> W, int k, Of<V> phi) {
  return (W - k * V(1.04L) * phi) / (V(k) - 1);
}

// How many bars of a row go side by side in one layer.
struct Arrangement {
  int k = 0;      // the last count tried
  int m = 0;      // bars per layer; 1 when not even two fit
  int L = 0;      // layers (0 when not even two fit)
  Real s;         // spacing shown, mm: s(N) as stored for one layer, else
                  // s(m) rounded to 2 decimals
  bool raise = false;  // an odd count in layers of two: one bar more
};

// The rounding noise allowed when a spacing is compared with a_h,min, mm:
// 22,8 worked out as 114/5 in extended precision and as 1,2·19 stored as a
// double differ in their last bits, yet the bars fit.
inline constexpr long double kSpacingNoise = 1e-9L;

// The noise allowed, over Term written "10⁻⁹".
template <class V = Ext>
V SpacingNoise() {
  return V(kSpacingNoise);
}
template <>
inline Term SpacingNoise<Term>() {
  return Term::Written(kSpacingNoise, "10⁻⁹", "10⁻⁹", Term::Rank::Atom);
}

// Whether a clear spacing s (mm) is at least a_h,min, up to rounding noise:
// s ≥ a_h,min − 10⁻⁹.
template <class V = Ext>
auto Fits(Of<V> s, Of<V> ah) {
  return AtLeast(s, ah - SpacingNoise<V>());
}

// Tries k = 2, 3, … up to N bars of diameter φ across W: k fit when the
// extended s(k), not rounded to double, is at least a_h,min (Fits); stops at
// the first that does not fit. At most N − 1 trials.
Arrangement Arrange(Ext W, int N, Real phi, Real ah);

// L = ⌈N/m⌉, N / m rounded up (m at least 1); over Terms written "⌈N/m⌉",
// the counts taken as the integers they hold.
int LayerCount(int N, int m);
Term LayerCount(const Term& N, const Term& m);

// "=============================" (29 equals signs).
inline constexpr const char* kSeparator = "=============================";

// Written alone into a memo when not even two bars fit in a layer.
inline constexpr const char* kTooNarrow = "Aumente o bw ou detalhe manualmente";

// The first seven memo lines: separators around the total, the bars per
// layer with their spacing s, and a_v,min.
std::vector<std::string> HeadLines(int N, Real phi, int m, Real s, Real av,
                                   char32_t separator);

// The cover line and the separator after it.
std::vector<std::string> CoverLines(Real c, char32_t separator);

// The lines of the L layers of N bars, m to a layer (m at least 2): one
// layer; one bar over (N = (L − 1)·m + 1, shown as m − 1 and 2 in the last two
// layers, "barras com", no closing separator); or full layers and the rest.
std::vector<std::string> LayerLines(int N, Real phi, int m, int L, char32_t separator);

// Room for the distances of the layers from the bottom face.
inline constexpr int kMaxLayers = 12;

// y_1 = c/10 + φ/20 + φt/10 [cm]: cover, stirrup and half a bar (c, φ, φt in mm).
template <class V = Ext>
V FirstLayer(Of<V> c, Of<V> phi, Of<V> phit) {
  return c / 10 + phi / 20 + phit / 10;
}

// y_i = y_(i−1) + a_v,min/10 + φ/10 [cm]: one clear gap and one diameter above.
template <class V = Ext>
V NextLayer(Of<V> previous, Of<V> av, Of<V> phi) {
  return previous + av / 10 + phi / 10;
}

// Whether N bars, m to a layer, in L layers leave one bar over for the last
// layer: N = (L − 1)·m + 1 with two layers or more.
bool OneBarOver(int N, int m, int L);

// n_i, the bars of layer i (1 to L) as the memo lists them: with one bar
// over m below the last two, then m − 1 and 2; otherwise m below the last
// layer, the last N mod m, or m when that is 0.
int BarsInLayer(int i, int N, int m, int L);

// y_i·(A/N)·n_i/As_opt [cm]: the share of layer i in the centroid (A the
// row's area, cm², N its count; A/N is one bar's area).
template <class V = Ext>
V LayerShare(Of<V> y, Of<V> A, Of<V> N, Of<V> n, Of<V> AsOpt) {
  return y * (A / N) * n / AsOpt;
}

// y_cg + y_i·(A/N)·n_i/As_opt [cm]: the centroid with layer i added.
template <class V = Ext>
V AddLayer(Of<V> ycg, Of<V> y, Of<V> A, Of<V> N, Of<V> n, Of<V> AsOpt) {
  return ycg + LayerShare<V>(y, A, N, n, AsOpt);
}

// y_cg = y_1·(A/N)·n_1/As_opt + y_2·(A/N)·n_2/As_opt + … [cm] of the layers
// y and their counts n (as many, at least one), the sum stored after each
// layer is added. The sum starts from the first layer's share: a sum of
// zero and a share that is never −0 (y_1 > 0 or +0) is the share itself.
template <class V = Ext>
V CentroidOfLayers(const std::vector<V>& y, Of<V> A, Of<V> N, const std::vector<V>& n,
                   Of<V> AsOpt) {
  V sum = Stored(LayerShare<V>(y.at(0), A, N, n.at(0), AsOpt));
  for (std::size_t i = 1; i < y.size(); ++i) {
    sum = Stored(AddLayer<V>(sum, y[i], A, N, n.at(i), AsOpt));
  }
  return sum;
}

// The distances of the layers and the centroid of the bars, from the bottom.
struct Centroid {
  std::array<Real, kMaxLayers> y{};  // y_1 … y_L, cm
  Real ycg;                          // cm
  int remainder = 0;                 // N mod m
};

// y_1 … y_L and y_cg of N bars (area A) of diameter φ, m to a layer, in
// L layers (1 ≤ L ≤ kMaxLayers), each value stored as a double. One layer
// has y_cg = y_1.
Centroid LayerCentroid(Real c, Real phi, Real phit, Real av, int N, int m, int L, Real A,
                       Real AsOpt);

// d_real = (100·h − y_cg)/100 [m] (h in m, y_cg in cm), the difference
// stored before the division.
template <class V = Ext>
V DepthOfCentroid(Of<V> h, Of<V> ycg) {
  return Stored(100 * h - ycg) / 100;
}

// d_real as the window shows it: DepthOfCentroid stored, then rounded to 2
// decimals.
Real RealDepth(Real h, Real ycg);

// The captions of the memo of the tension bars and of the other one: the
// bars of a positive moment over the bottom face, of a negative one under
// the top face.
inline constexpr const char* kPositiveSteel = "Detalhamento da armadura positiva";
inline constexpr const char* kNegativeSteel = "Detalhamento da armadura negativa";

// The verdict on d_real against the design's d: in favour of safety only
// when d_real is greater (DeeperThanDesign).
template <class V = Ext>
auto DeeperThanDesign(Of<V> dreal, Of<V> d) {
  return Greater(dreal, d);
}
inline constexpr const char* kSafe = "Está a favor da segurança";
inline constexpr const char* kRedesign = "Redimensionar com d real";
const char* Verdict(Real dreal, Real d);

// The notes of the limits of reinforcement.
inline constexpr const char* kBelowMinimum = "Deve-se detalhar para armadura mínima";
inline constexpr const char* kAboveMaximum = "Armadura maior que a máxima";
// "Armadura mínima é 4,14cm² " (with a trailing blank).
std::string MinimumNote(Real AsMin, char32_t separator);
// "Armadura máxima (As+As`) é 14,4cm²".
std::string MaximumNote(Real AsMax, char32_t separator);

}  // namespace dorva::detailing
