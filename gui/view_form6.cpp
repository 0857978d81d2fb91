// The window of the crack-width check.
#include "gui/views.h"

namespace dorva::gui {

void BuildForm6(Binding& binding, QDialog& dialog) {
  BuildGeneric(binding, dialog, {});
}

}  // namespace dorva::gui
