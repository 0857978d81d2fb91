// The window of the crack-width check.
#include "gui/views.h"
#include "crack_check/unit6.h"

namespace dorva::gui {

void BuildForm6(TForm6&, Binding& binding, QDialog& dialog) { BuildGeneric(binding, dialog); }

}  // namespace dorva::gui
