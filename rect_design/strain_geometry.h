// The strain diagram of the rectangular design window: the state of the
// section its last "Calcular" designed, with the numbers as the window shows
// them (h, d, x, εc, εs).
//
// In domains 2a, 2b and 3 the diagram is the window's own result: x, εc and
// εs as written in its fields; with x/d held at ξlim (a Md just within Mdmax)
// its title says so. When Md passes Mdmax the window's note says "Domínio 4"
// (x/d would pass the chosen limit) and shows no strains; the diagram then
// shows the state the double reinforcement is designed at, x = ξlim·d with
// the top face at 3.5‰, titled by the domain of those strains
// ("x/d no limite 0,5 (domínio 3)"), with a note on what the window's
// domain 4 means.
#pragma once

#include <optional>

#include "common/strain.h"
#include "rect_design/unit1_values.h"

namespace dorva {

class TForm1;

// The diagram of a design that reached `reached` with the unit values `u` as
// that design left them; std::nullopt when nothing was reached.
std::optional<strain::StrainGeometry> RectStrain(const Unit1Values& u,
                                                 std::optional<strain::Domain> reached,
                                                 char32_t separator);

// The diagram of the window's last "Calcular": none before one, and none
// after one that stopped with an error.
std::optional<strain::StrainGeometry> StrainOf(const TForm1& form);

}  // namespace dorva
