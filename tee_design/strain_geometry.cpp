/*
 * Turns the domain, moment sign and unit values left by the last calculation into a strain
 * diagram, or into none when no domain was reached or a strain or depth can't be computed.
 */
#include "tee_design/strain_geometry.h"

#include "common/number.h"
#include "tee_design/unit2.h"

namespace dorva {

std::optional<strain::StrainGeometry> TeeStrain(const Unit2Values& u,
                                                std::optional<strain::Domain> reached,
                                                bool negative, char32_t separator) {
  if (!reached) return std::nullopt;
  const double d = u.d.value();
  std::optional<strain::StrainGeometry> g;
  // D4 here marks a section too small for tension steel alone, not the domain drawn: KXLIM 0.5
  // gives a domain 3 diagram.
  if (*reached == strain::Domain::D4) {
    g = strain::AtLimit(u.KXLIM.value(), std::nullopt, d, separator);
  } else {
    const double xi = u.KX.value();  // as shown: 3 decimals
    // The pivot follows the domain reached, not xi, which rounding may have lifted to 0.259.
    const std::optional<strain::Strains> strains =
        strain::StrainsAt(strain::PivotOf(*reached), xi);
    const std::optional<double> x = strain::RoundedTo(3, xi * d);
    if (!strains || !x) return std::nullopt;
    g = strain::Describe(*reached, std::nullopt, d, *x, *strains, false, separator);
    // At KX 0.65, εs = 3.5·0.35/0.65 = 1.88‰, so a reached D3 is described as domain 4.
    if (g && g->domain != *reached) {
      // The window's note knows only 2 and 3, split at x/d = 0,259.
      g->note = "εs = " + g->epssText + "‰ < εyd = " +
                ShowNumber(strain::kSteelYield, separator) +
                "‰: domínio 4 (a janela indica domínio 3 pela razão x/d)";
    }
  }
  if (g) g->compressedBelow = negative;
  return g;
}

std::optional<strain::StrainGeometry> StrainOf(const TForm2& form) {
  return TeeStrain(form.values(), form.reached(), form.reachedNegative(), form.separator());
}

}  // namespace dorva
