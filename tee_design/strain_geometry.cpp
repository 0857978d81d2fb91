#include "tee_design/strain_geometry.h"

#include "common/number.h"
#include "tee_design/unit2.h"

namespace dorva {

std::optional<strain::StrainGeometry> TeeStrain(const Unit2Values& u,
                                                std::optional<strain::Domain> reached,
                                                char32_t separator) {
  if (!reached) return std::nullopt;
  const double d = u.d.value();
  if (*reached == strain::Domain::D4) {
    return strain::AtLimit(u.KXLIM.value(), std::nullopt, d, separator);
  }
  const double xi = u.KX.value();  // as shown: 3 decimals
  const std::optional<strain::Strains> strains = strain::StrainsAt(strain::PivotOf(*reached), xi);
  if (!strains) return std::nullopt;
  strain::Domain domain = *reached;
  const bool yielded = !(strains->epss < strain::kSteelYield);
  if (domain == strain::Domain::D3 && !yielded) domain = strain::Domain::D4;
  const std::optional<double> x = strain::RoundedTo(3, xi * d);
  if (!x) return std::nullopt;
  std::optional<strain::StrainGeometry> g =
      strain::Describe(domain, std::nullopt, d, *x, *strains, false, separator);
  if (g && domain == strain::Domain::D4) {
    g->note = "εs abaixo de " + ShowNumber(strain::kSteelYield, separator) +
              "‰: o aço não escoa";
  }
  return g;
}

std::optional<strain::StrainGeometry> StrainOf(const TForm2& form) {
  return TeeStrain(form.values(), form.reached(), form.separator());
}

}  // namespace dorva
