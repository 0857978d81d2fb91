// The program's icon: a T-beam cross-section drawn for it (desktop/dorva.svg),
// built into the program as PNG renderings of that drawing at the sizes of
// window decorations and task bars, so that no image plugin is needed to
// show it. It is the window icon of every window. (Menus and launchers take
// the larger sizes from the installed icon theme.)
#pragma once

#include <QIcon>

namespace dorva::gui {

// The icon with every rendering built in (16 to 64 pixels).
QIcon ApplicationIcon();

}  // namespace dorva::gui
