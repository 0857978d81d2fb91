// The window of the T-section design.
#include "gui/views.h"

namespace dorva::gui {

void BuildForm2(Binding& binding, QDialog& dialog) {
  BuildGeneric(binding, dialog, {{"Image1", PictureKind::TeeSectionNamed}});
}

}  // namespace dorva::gui
