// The detailing window of a T section: the rectangular detailing
// (rect_detailing/detailing_window.h) with the flange's width bf and
// thickness hf beside bw, h and d. The bars go across the web bw, as is
// usual for either sign of the moment; the flange's overhangs count in the
// concrete area Ac = bw·h + (bf − bw)·hf of the minimum and maximum steel.
// With bf = bw it gives exactly what the rectangular window gives.
//
// The sign of the moment is a list, ComboBox5: "Momento positivo" (its
// initial text: the bars over the bottom face, as the rectangle's) or
// "Momento negativo", handed by the T road or chosen here. A negative
// moment's bars are the "armadura negativa": laid out under the top face,
// cover, stirrup and layers measured from the top, d real = h − ycg with
// ycg from the top face. The list's captions follow it at once; "Detalhar"
// reads it again, a text other than its two items taken as the positive
// moment with a hint.
#pragma once

#include <vector>

#include "common/form.h"
#include "rect_detailing/detailing_window.h"
#include "tee_detailing/unit7_values.h"

namespace dorva {

class TForm7 final : public DetailingWindow {
 public:
  // The class's name, as data files and the manual name it.
  static constexpr const char* kClassName = "TForm7";

  explicit TForm7(Session& session);

  // The flange, read by "Detalhar" after d.
  Label Label23{*this, "Label23", &Panel1, "bf (m)"};
  Edit edtBf{*this, "edtBf", &Panel1};
  Label Label24{*this, "Label24", &Panel1, "hf (m)"};
  Edit edtHf{*this, "edtHf", &Panel1};

  // The sign of the moment.
  ComboBox ComboBox5{*this, "ComboBox5", &Panel1, kPositive, {kPositive, kNegative}};
  static constexpr const char* kPositive = "Momento positivo";
  static constexpr const char* kNegative = "Momento negativo";
  static constexpr const char* kSignNotAnItem =
      "sinal do momento fora da lista: detalhado como momento positivo";

  // The face of the tension bars as the list stands (captions, memorial).
  // The list's change runs it, and the road after handing the sign over.
  void ComboBox5Change();

  // Opens the T crack-width check with this window's texts (app/road.cpp).
  void Button3Click() override;

  // The detailing's hints and the list's.
  void ListHints(std::vector<Hint>& hints) const override;
};

}  // namespace dorva
