// The window of the detailing of a rectangular section.
#include "gui/views.h"

namespace dorva::gui {

void BuildForm3(Binding& binding, QDialog& dialog) {
  BuildGeneric(binding, dialog, {});
}

}  // namespace dorva::gui
