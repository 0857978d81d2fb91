#include "common/strain.h"

#include <cmath>

#include "common/number.h"

namespace dorva::strain {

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
    if (!(xi < 1)) return std::nullopt;
    s.epss = kSteelLimit;
    other = RoundedTo(2, kSteelLimit * xi / (1 - xi));
    if (other) s.epsc = *other;
  } else {
    if (!(xi > 0)) return std::nullopt;
    s.epsc = kConcreteLimit;
    other = RoundedTo(2, kConcreteLimit * (1 - xi) / xi);
    if (other) s.epss = *other;
  }
  if (!other) return std::nullopt;
  return s;
}

std::optional<StrainGeometry> Describe(Domain domain, std::optional<double> h, double d,
                                       double x, Strains strains, bool atLimit,
                                       char32_t separator) {
  if (h && !(*h > 0 && std::isfinite(*h))) h.reset();
  if (!(d > 0) || !(x >= 0) || !std::isfinite(d) || !std::isfinite(x) ||
      !std::isfinite(strains.epsc) || !std::isfinite(strains.epss)) {
    return std::nullopt;
  }
  StrainGeometry g;
  g.domain = domain;
  g.pivot = PivotOf(domain);
  g.h = h;
  g.d = d;
  g.x = x;
  g.epsc = strains.epsc;
  g.epss = strains.epss;
  g.atLimit = atLimit;
  g.domainName = DomainName(domain);
  if (atLimit) g.note = "x no limite x/d lim: armadura dupla";
  g.hText = h ? ShowNumber(*h, separator) : std::string();
  g.dText = ShowNumber(d, separator);
  g.xText = ShowNumber(x, separator);
  g.epscText = ShowNumber(strains.epsc, separator);
  g.epssText = ShowNumber(strains.epss, separator);
  g.pivotText = ShowNumber(g.pivot == Pivot::Steel ? kSteelLimit : kConcreteLimit, separator);
  return g;
}

std::optional<StrainGeometry> AtLimit(double xilim, std::optional<double> h, double d,
                                      char32_t separator) {
  if (!(xilim > 0 && xilim < 1) || !(d > 0)) return std::nullopt;
  const std::optional<Strains> strains = StrainsAt(Pivot::Concrete, xilim);
  const std::optional<double> x = RoundedTo(3, xilim * d);
  if (!strains || !x) return std::nullopt;
  return Describe(Domain::D4, h, d, *x, *strains, true, separator);
}

}  // namespace dorva::strain
