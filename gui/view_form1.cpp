// The window of the rectangular section design.
#include "gui/views.h"

namespace dorva::gui {

void BuildForm1(Binding& binding, QDialog& dialog) {
  BuildGeneric(binding, dialog, {{"Image1", PictureKind::RectSectionNamed}});
}

}  // namespace dorva::gui
