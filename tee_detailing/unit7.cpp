/*
 * Ties the shared detailing window to the T's own unit values, flange fields and moment sign,
 * which decides the face the bars lie under.
 */
#include "tee_detailing/unit7.h"

#include "common/session.h"

namespace dorva {

TForm7::TForm7(Session& session)
    : DetailingWindow(session, kClassName, "DORVA - Detalhamento da Seção T",
                      session.Values<Unit7Values>()) {
  UseFlange(edtBf, edtHf);
  UseSign(ComboBox5);
  ComboBox5.handler = [this] { ComboBox5Change(); };
  // "Detalhar" lays the bars out on the face the list names now.
  Button1.handler = [this] {
    ComboBox5Change();
    Button1Click();
  };
}

// Exact match: a typed "negativo" compares false and leaves the bars at the bottom face.
void TForm7::ComboBox5Change() { SetTensionAtTop(ComboBox5.text() == kNegative); }

void TForm7::Button3Click() { session_.HandOff(*this); }

void TForm7::ListHints(std::vector<Hint>& hints) const {
  DetailingWindow::ListHints(hints);
  // Judges the list's present text, so picking either item ends the hint.
  if (ComboBox5.text() != kPositive && ComboBox5.text() != kNegative) {
    hints.push_back({&ComboBox5, kSignNotAnItem});
  }
}

}  // namespace dorva
