#include "rect_design/strain_geometry.h"

#include "rect_design/unit1.h"

namespace dorva {

std::optional<strain::StrainGeometry> RectStrain(const Unit1Values& u,
                                                 std::optional<strain::Domain> reached,
                                                 char32_t separator) {
  if (!reached) return std::nullopt;
  if (*reached == strain::Domain::D4) {
    std::optional<strain::StrainGeometry> g =
        strain::AtLimit(u.xilim.value(), u.h.value(), u.d.value(), separator);
    // The window's "Domínio 4" is the simple design's: x/d would pass ξlim.
    if (g) g->note = "Domínio 4 na janela: Md além do limite de x/d; armadura dupla";
    return g;
  }
  // The window stores εc and εs in ‰ rounded to 2 decimals and x rounded to
  // 3, exactly as it writes them.
  std::optional<strain::StrainGeometry> g =
      strain::Describe(*reached, u.h.value(), u.d.value(), u.x.value(),
                       {u.epsc.value(), u.epss.value()}, false, separator);
  // A Md between the exact limit moment and Mdmax as shown is designed with
  // x/d held at ξlim; the x/d shown then equals the limit's.
  const std::optional<double> limit = strain::RoundedTo(3, u.xilim.value());
  if (g && *reached == strain::Domain::D3 && limit && u.KX.value() == *limit) {
    strain::HeldAtLimit(*g, u.xilim.value(), separator);
  }
  return g;
}

std::optional<strain::StrainGeometry> StrainOf(const TForm1& form) {
  return RectStrain(form.values(), form.reached(), form.separator());
}

}  // namespace dorva
