/*
 * Computes what a strain diagram draws, from a depth ratio or from strains a window supplies, as
 * plain numbers with their texts. AtLimit runs the whole path: StrainsAt gives the strains,
 * Describe checks them and fills the geometry, and HeldAtLimit rewrites the title. The functions
 * share no state, and a section that cannot be drawn comes back as std::nullopt rather than as an
 * error.
 */
#include "common/strain.h"

#include <cmath>

#include "common/number.h"

namespace dorva::strain {

namespace {

// "Domínio 3" → "domínio 3", for a name within a sentence (the names begin
// with an ASCII letter).
std::string Lowercase(std::string name) {
  if (!name.empty() && name[0] >= 'A' && name[0] <= 'Z') name[0] = static_cast<char>(name[0] - 'A' + 'a');
  return name;
}

}  // namespace

std::string DomainName(Domain domain) {
  switch (domain) {
    case Domain::D2: return "Domínio 2";
    case Domain::D2a: return "Sub-domínio 2a";
    case Domain::D2b: return "Sub-domínio 2b";
    case Domain::D3: return "Domínio 3";
    case Domain::D4: return "Domínio 4";
  }
  return {};
}

Pivot PivotOf(Domain domain) {
  switch (domain) {
    case Domain::D2:
    case Domain::D2a:
    case Domain::D2b: return Pivot::Steel;
    case Domain::D3:
    case Domain::D4: return Pivot::Concrete;
  }
  return Pivot::Concrete;
}

Domain DomainOfStrains(Domain named, const Strains& s) {
  // About the steel the strains are not consulted: they cannot tell undivided domain 2 from its
  // sub-domains as the window names them.
  if (PivotOf(named) == Pivot::Steel) return named;
  // The bound belongs to domain 3, and the strain compared is normally rounded already: 2.0706
  // arrives as 2.07 and stays in 3, while 2.06 falls in 4.
  return s.epss < kSteelYield ? Domain::D4 : Domain::D3;
}

std::optional<double> RoundedTo(int decimals, double value) {
  // Far below the range where rounding to a whole number of hundredths or
  // thousandths could fail; no section gets near it.
  if (!(std::fabs(value) < 1e12)) return std::nullopt;
  return decimals == 2 ? RoundTo2(value) : RoundTo3(value);
}

std::optional<Strains> StrainsAt(Pivot pivot, double xi) {
  if (!std::isfinite(xi)) return std::nullopt;
  Strains s;
  std::optional<double> other;
  if (pivot == Pivot::Steel) {
    // Negated so that ξ = 1, which would divide by zero, and larger ratios are both refused.
    if (!(xi < 1)) return std::nullopt;
    s.epss = kSteelLimit;
    other = RoundedTo(2, kSteelLimit * xi / (1 - xi));
    if (other) s.epsc = *other;
  } else {
    // Ratios above 1 are accepted here and give a negative εs, the steel being shortened: ξ = 1.25
    // gives 3.5·(−0.25)/1.25 = −0.7.
    if (!(xi > 0)) return std::nullopt;
    s.epsc = kConcreteLimit;
    other = RoundedTo(2, kConcreteLimit * (1 - xi) / xi);
    if (other) s.epss = *other;
  }
  // A tiny ξ passes the check above yet sends the quotient beyond what RoundedTo accepts.
  if (!other) return std::nullopt;
  return s;
}

std::optional<StrainGeometry> Describe(Domain named, std::optional<double> h, double d,
                                       double x, Strains strains, bool atLimit,
                                       char32_t separator) {
  // An unusable height is dropped before anything reads it, so it costs only hText and not the
  // whole diagram.
  if (h && !(*h > 0 && std::isfinite(*h))) h.reset();
  if (!(d > 0) || !(x >= 0) || !std::isfinite(d) || !std::isfinite(x) ||
      !std::isfinite(strains.epsc) || !std::isfinite(strains.epss)) {
    return std::nullopt;
  }
  StrainGeometry g;
  g.domain = DomainOfStrains(named, strains);
  // Taking the pivot from the named domain is consistent, since DomainOfStrains never moves a
  // state from one pivot to the other.
  g.pivot = PivotOf(named);
  g.h = h;
  g.d = d;
  g.x = x;
  g.epsc = strains.epsc;
  g.epss = strains.epss;
  g.atLimit = atLimit;
  g.hText = h ? ShowNumber(*h, separator) : std::string();
  g.dText = ShowNumber(d, separator);
  g.xText = ShowNumber(x, separator);
  g.epscText = ShowNumber(strains.epsc, separator);
  g.epssText = ShowNumber(strains.epss, separator);
  g.pivotText = ShowNumber(g.pivot == Pivot::Steel ? kSteelLimit : kConcreteLimit, separator);
  g.domainName = DomainName(g.domain);
  if (g.domain != named) {
    // Only about the compressed face, where the steel's yielding decides.
    const bool yields = g.domain == Domain::D3;
    g.note = "εs = " + g.epssText + (yields ? "‰ ≥ εyd = " : "‰ < εyd = ") +
             ShowNumber(kSteelYield, separator) +
             (yields ? "‰: o aço escoa" : "‰: o aço não escoa") + " (a janela indica " +
             Lowercase(DomainName(named)) + ")";
  }
  return g;
}

// Needs g.domain already set, because the title is built from it.
void HeldAtLimit(StrainGeometry& g, double xilim, char32_t separator) {
  g.atLimit = true;
  const std::optional<double> shown = RoundedTo(3, xilim);
  g.domainName = "x/d no limite " + ShowNumber(shown.value_or(xilim), separator) + " (" +
                 Lowercase(DomainName(g.domain)) + ")";
}

std::optional<StrainGeometry> AtLimit(double xilim, std::optional<double> h, double d,
                                      char32_t separator) {
  if (!(xilim > 0 && xilim < 1) || !(d > 0)) return std::nullopt;
  const std::optional<Strains> strains = StrainsAt(Pivot::Concrete, xilim);
  const std::optional<double> x = RoundedTo(3, xilim * d);
  if (!strains || !x) return std::nullopt;
  std::optional<StrainGeometry> g =
      Describe(Domain::D3, h, d, *x, *strains, true, separator);
  if (!g) return std::nullopt;
  HeldAtLimit(*g, xilim, separator);
  // Set after Describe, whose own note would otherwise remain: at ξlim = 0.7, εs is 1.5 and
  // Describe writes that the window names domain 3.
  g->note = "Md além do limite de x/d: armadura dupla";
  return g;
}

}  // namespace dorva::strain
