/*
 * Turns a steel area into a bar layout and the memo text that describes it. ChooseOption picks a
 * table row, Arrange searches for how many of its bars fit side by side, and the resulting m and L
 * feed LayerLines for the text and LayerCentroid for the geometry. Both of these split
 * one-bar-over layouts by OneBarOver, so the memo and the centroid describe the same layers. The
 * functions keep no state between calls; the shared option table is constant.
 */
#include "rect_detailing/detail_calc.h"

#include "common/number.h"

namespace dorva::detailing {

const BarTable& StandardOptions() {
  // Built once, on the first call. The order of the rows matters, because ChooseOption stops at
  // the first area that is large enough.
  static const BarTable table{{
      {2, 6.3, 0.64},  {3, 6.3, 0.96},  {2, 8.0, 1.0},    {4, 6.3, 1.28},  {3, 8.0, 1.5},
      {2, 10.0, 1.6},  {6, 6.3, 1.92},  {4, 8.0, 2.0},    {7, 6.3, 2.24},  {3, 10.0, 2.4},
      {2, 12.5, 2.5},  {6, 8.0, 3.0},   {4, 10.0, 3.2},   {7, 8.0, 3.5},   {3, 12.5, 3.75},
      {2, 16.0, 4.0},  {6, 10.0, 4.8},  {4, 12.5, 5.0},   {7, 10.0, 5.6},  {3, 16.0, 6.0},
      {5, 12.5, 6.25}, {6, 12.5, 7.5},  {4, 16.0, 8.0},   {7, 12.5, 8.75}, {3, 20.0, 9.45},
      {5, 16.0, 10.0}, {6, 16.0, 12.0}, {4, 20.0, 12.6},  {7, 16.0, 14.0}, {5, 20.0, 15.75},
      {6, 20.0, 18.9}, {4, 25.0, 20.0}, {7, 20.0, 22.05}, {5, 25.0, 25.0}, {9, 20.0, 28.35},
      {6, 25.0, 30.0}, {7, 25.0, 35.0}, {8, 25.0, 40.0},
  }};
  return table;
}

int ChooseOption(const BarTable& table, Real As) {
  for (int row = 1; row <= kRows; ++row) {
    // Rising areas make the first match the smallest sufficient one: As = 2.41 passes row 10 (2.4)
    // and takes row 11 (2.5). Rows count from 1, which leaves 0 free for "no option".
    if (Covers(As, table[row - 1].area)) return row;
  }
  return 0;
}

std::string OptionText(const BarOption& option, char32_t separator) {
  return ShowInt(option.bars) + " barras de " + ShowNumber(option.phi, separator) + " mm (" +
         ShowNumber(option.area, separator) + "cm²)";
}

Ext Largest(Ext a, Ext b, Ext c) {
  Ext out = a;
  if (b > out) out = b;
  if (c > out) out = c;
  return out;
}

Term Largest(const Term& a, const Term& b, const Term& c) {
  const std::string symbols = "máx(" + a.symbols() + "; " + b.symbols() + "; " + c.symbols() + ")";
  const std::string numbers = "máx(" + a.numbers() + "; " + b.numbers() + "; " + c.numbers() + ")";
  return Term::Written(Largest(a.value(), b.value(), c.value()), symbols, numbers,
                       Term::Rank::Atom);
}

// For W = 90, N = 7, φ = 10 and ah = 22.8, s(3) = 29.4 fits and s(4) = 16.13 does not, so m = 3
// and L = 3. With N below 2 nothing is tried and the counts stay 0.
Arrangement Arrange(Ext W, int N, Real phi, Real ah) {
  Arrangement a;
  for (int k = 2; k <= N; ++k) {
    a.k = k;
    const Ext s = Spacing(W, k, phi);
    if (Fits(s, ah)) {
      a.m = k;
      // Provisional: one layer stands only if every k up to N fits; a later misfit overwrites m, L
      // and s.
      a.L = 1;
      a.s = s;
      continue;
    }
    a.m = k - 1;
    a.L = 0;
    // Leaves before s and L are computed, since Spacing(W, 1, φ) would divide by zero.
    if (a.m == 1) return a;
    a.s = RoundTo2(Real(Spacing(W, a.m, phi)));
    a.L = LayerCount(N, a.m);
    // Moving one bar up from a layer of two would leave a single bar there, so an odd N such as 3
    // or 5 is flagged instead.
    a.raise = a.m == 2 && N == 2 * (a.L - 1) + 1;
    return a;
  }
  return a;
}

int LayerCount(int N, int m) {
  return static_cast<int>(IntDiv(N, m) + (IntMod(N, m) != 0 ? 1 : 0));
}

Term LayerCount(const Term& N, const Term& m) {
  // Delegates to the integer overload, so the written formula and the plain count agree.
  const int count = LayerCount(static_cast<int>(N.value().value()),
                               static_cast<int>(m.value().value()));
  return Term::Written(count, "⌈" + N.symbols() + "/" + m.symbols() + "⌉",
                       "⌈" + N.numbers() + "/" + m.numbers() + "⌉", Term::Rank::Atom);
}

namespace {

std::string Mm(Real value, char32_t separator) { return ShowNumber(value, separator) + "mm"; }

}  // namespace

std::vector<std::string> HeadLines(int N, Real phi, int m, Real s, Real av,
                                   char32_t separator) {
  return {
      kSeparator,
      "Total de barras: " + ShowInt(N) + " barras de " + Mm(phi, separator),
      kSeparator,
      "Máximo de barras por camada: " + ShowInt(m) + " com ah=" + Mm(s, separator),
      kSeparator,
      "av= " + Mm(av, separator),
      kSeparator,
  };
}

std::vector<std::string> CoverLines(Real c, char32_t separator) {
  return {"cobrimento = " + Mm(c, separator), kSeparator};
}

std::vector<std::string> LayerLines(int N, Real phi, int m, int L, char32_t separator) {
  const std::string bar = Mm(phi, separator);
  auto layer = [&](int j, int n, const char* joint) {
    return ShowInt(j) + "ª camada com " + ShowInt(n) + joint + bar;
  };
  std::vector<std::string> lines;
  if (L == 1) {
    lines.push_back(layer(1, N, " barras de "));
    lines.push_back(kSeparator);
  } else if (OneBarOver(N, m, L)) {
    for (int j = 1; j <= L - 2; ++j) lines.push_back(layer(j, m, " barras com "));
    // The layer below gives up one bar so that the last has two: 7 bars at 3 to a layer become 3,
    // 2, 2.
    lines.push_back(layer(L - 1, m - 1, " barras com "));
    lines.push_back(layer(L, 2, " barras com "));
  } else {
    for (int j = 1; j <= L - 1; ++j) lines.push_back(layer(j, m, " barras de "));
    lines.push_back(layer(L, N - (L - 1) * m, " barras de "));
    lines.push_back(kSeparator);
  }
  return lines;
}

bool OneBarOver(int N, int m, int L) { return L > 1 && N == (L - 1) * m + 1; }

int BarsInLayer(int i, int N, int m, int L) {
  if (OneBarOver(N, m, L)) {
    if (i == L) return 2;
    if (i == L - 1) return m - 1;
    return m;
  }
  if (i < L) return m;
  // Relies on L = ⌈N/m⌉: 8 bars at 3 leave 2, while 6 leave 0, meaning a full last layer.
  const int rest = static_cast<int>(IntMod(N, m));
  return rest == 0 ? m : rest;
}

Centroid LayerCentroid(Real c, Real phi, Real phit, Real av, int N, int m, int L, Real A,
                       Real AsOpt) {
  Centroid out;
  out.y.at(0) = FirstLayer(c, phi, phit);
  if (L == 1) {
    out.ycg = out.y[0];
    return out;
  }
  // Each height builds on the stored double below it, so the layers must be filled upwards; at()
  // throws if L exceeds kMaxLayers.
  for (int i = 2; i <= L; ++i) out.y.at(i - 1) = NextLayer(out.y.at(i - 2), av, phi);
  out.remainder = static_cast<int>(IntMod(N, m));
  std::vector<Ext> y;
  std::vector<Ext> n;
  for (int i = 1; i <= L; ++i) {
    y.push_back(out.y[i - 1]);
    n.push_back(BarsInLayer(i, N, m, L));
  }
  out.ycg = CentroidOfLayers<Ext>(y, A, N, n, AsOpt);
  return out;
}

Real RealDepth(Real h, Real ycg) { return RoundTo2(Real(DepthOfCentroid(h, ycg))); }

const char* Verdict(Real dreal, Real d) { return DeeperThanDesign(dreal, d) ? kSafe : kRedesign; }

std::string MinimumNote(Real AsMin, char32_t separator) {
  return "Armadura mínima é " + ShowNumber(AsMin, separator) + "cm² ";
}

std::string MaximumNote(Real AsMax, char32_t separator) {
  return "Armadura máxima (As+As`) é " + ShowNumber(AsMax, separator) + "cm²";
}

}  // namespace dorva::detailing
