// The window of the section characteristics.
#include "gui/views.h"

namespace dorva::gui {

void BuildForm5(Binding& binding, QDialog& dialog) {
  BuildGeneric(binding, dialog,
               {{"Image1", PictureKind::RectSectionNamedD},
                {"Image2", PictureKind::TeeSectionNamedD}});
}

}  // namespace dorva::gui
