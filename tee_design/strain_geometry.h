// The strain diagram of the T-section design window: the state of the
// section its last "Calcular" designed.
//
// The window shows x/d (KX, 3 decimals) but no strains: the diagram takes
// x = KX·d and derives εc and εs from the pivot of the domain its note
// names, 10‰ at the steel in domain 2 (x/d below 0.259), 3.5‰ at the
// compressed face from x/d = 0.259 on; each strain rounded to 2 decimals, x
// to 3, as the rectangular window shows them. A state about the compressed
// face whose steel stays below its yield strain (2.07‰, x/d above about
// 0.628) is named domain 4, and its note says that the window's, which
// knows only 2 and 3, says domain 3 by x/d: only a block within a wide
// flange can get there, since the web is limited to KXLIM. The window has
// no h: the diagram ends at the steel, depth d.
//
// A section too small for tension steel alone is drawn at x = KXLIM·d with
// the compressed face at 3.5‰, the state its double reinforcement is
// designed at, titled "x/d no limite ..." with the domain of those strains.
//
// A negative moment compresses the web's bottom face; the tension steel is
// at the top, in the flange, and the diagram is drawn so.
#pragma once

#include <optional>

#include "common/strain.h"
#include "tee_design/unit2_values.h"

namespace dorva {

class TForm2;

// The diagram of a design that reached `reached` with the unit values `u` as
// that design left them, for a `negative` moment or a positive one;
// std::nullopt when nothing was reached.
std::optional<strain::StrainGeometry> TeeStrain(const Unit2Values& u,
                                                std::optional<strain::Domain> reached,
                                                bool negative, char32_t separator);

// The diagram of the window's last "Calcular": none before one, and none
// after one that stopped with an error.
std::optional<strain::StrainGeometry> StrainOf(const TForm2& form);

}  // namespace dorva
