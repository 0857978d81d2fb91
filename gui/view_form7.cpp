// The window of the detailing of a T section: the rectangular detailing's
// window with the flange's bf and hf after d, and the sign of the moment.
#include "gui/view_detailing.h"
#include "gui/views.h"
#include "tee_detailing/unit7.h"

namespace dorva::gui {

namespace {

void BuildForm7(TForm7& f, Binding& binding, QDialog& dialog) {
  const FlangeRows flange{f.Label23, f.edtBf, f.Label24, f.edtHf, f.ComboBox5};
  BuildDetailing(f, binding, dialog, &flange);
}

}  // namespace

template <>
View ViewOf<TForm7>() {
  return Registered<TForm7, BuildForm7>("detalhamento-t.html");
}

}  // namespace dorva::gui
