// The program's icon: a T-beam cross-section drawn for it (desktop/dorva.svg),
// built into the program as PNG renderings of that drawing at the usual
// icon sizes, so that no image plugin is needed to show it. It is the window
// icon of every window.
#pragma once

#include <QIcon>

namespace dorva::gui {

// The icon with every rendering built in (16 to 256 pixels).
QIcon ApplicationIcon();

}  // namespace dorva::gui
