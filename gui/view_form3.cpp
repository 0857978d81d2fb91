// The window of the detailing of a rectangular section.
#include "gui/views.h"
#include "rect_detailing/unit3.h"

namespace dorva::gui {

void BuildForm3(TForm3&, Binding& binding, QDialog& dialog) { BuildGeneric(binding, dialog); }

}  // namespace dorva::gui
