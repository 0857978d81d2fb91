// The window of the section characteristics.
#include "gui/views.h"
#include "section_props/unit5.h"

namespace dorva::gui {

void BuildForm5(TForm5&, Binding& binding, QDialog& dialog) { BuildGeneric(binding, dialog); }

}  // namespace dorva::gui
