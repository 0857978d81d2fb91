// Pictures of the windows for the scenario runner: the same widgets a person
// sees, rendered offscreen.
#pragma once

#include <string>

#include "common/form.h"

namespace dorva::gui {

// Creates the QApplication if there is none yet, on the offscreen platform
// unless QT_QPA_PLATFORM says otherwise.
void EnsureQtApplication();

// Builds the window of `form` (the main window for TForm4, its dialog
// otherwise), shows the model's state, renders it at its natural size and
// writes a PNG to `pngPath`. False when the file cannot be written.
bool SaveScreenshot(Form& form, const std::string& pngPath);

}  // namespace dorva::gui
