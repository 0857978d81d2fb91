#include "rect_design/strain_geometry.h"

#include "rect_design/unit1.h"

namespace dorva {

std::optional<strain::StrainGeometry> RectStrain(const Unit1Values& u,
                                                 std::optional<strain::Domain> reached,
                                                 char32_t separator) {
  if (!reached) return std::nullopt;
  if (*reached == strain::Domain::D4) {
    return strain::AtLimit(u.xilim.value(), u.h.value(), u.d.value(), separator);
  }
  // The window stores εc and εs in ‰ rounded to 2 decimals and x rounded to
  // 3, exactly as it writes them.
  return strain::Describe(*reached, u.h.value(), u.d.value(), u.x.value(),
                          {u.epsc.value(), u.epss.value()}, false, separator);
}

std::optional<strain::StrainGeometry> StrainOf(const TForm1& form) {
  return RectStrain(form.values(), form.reached(), form.separator());
}

}  // namespace dorva
