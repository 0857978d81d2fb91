// The detailing window of a T section: the rectangular detailing
// (rect_detailing/detailing_window.h) with the flange's width bf and
// thickness hf beside bw, h and d. The bars go across the web bw, as is
// usual for either sign of the moment; the flange's overhangs count in the
// concrete area Ac = bw·h + (bf − bw)·hf of the minimum and maximum steel.
// With bf = bw it gives exactly what the rectangular window gives.
#pragma once

#include "common/form.h"
#include "rect_detailing/detailing_window.h"
#include "tee_detailing/unit7_values.h"

namespace dorva {

class TForm7 final : public DetailingWindow {
 public:
  explicit TForm7(Session& session);

  // The flange, read by "Detalhar" after d.
  Label Label23{*this, "Label23", &Panel1, "bf (m)"};
  Edit edtBf{*this, "edtBf", &Panel1};
  Label Label24{*this, "Label24", &Panel1, "hf (m)"};
  Edit edtHf{*this, "edtHf", &Panel1};

  // Opens the T crack-width check with this window's texts (app/road.cpp).
  void Button3Click() override;
};

}  // namespace dorva
