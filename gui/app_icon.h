// The program's icon: a T-beam cross-section drawn for it (desktop/dorva.svg),
// built into the program as PNG renderings of that drawing at the sizes of
// window decorations and task bars, so that no image plugin is needed to
// show it. It is the window icon of every window. (Menus and launchers take
// the larger sizes from the installed icon theme.)
#pragma once

#include <QIcon>
#include <QImage>

#include <future>
#include <vector>

namespace dorva::gui {

// The icon with every rendering built in (16 to 64 pixels).
QIcon ApplicationIcon();

// Decodes the renderings on a thread of its own from construction (images
// are reentrant), so the program can build its main window meanwhile; Take
// waits for them and makes the icon. Construct it after the QApplication.
class ApplicationIconLoader {
 public:
  ApplicationIconLoader();
  // The icon; once only, in the thread of the QApplication.
  QIcon Take();

 private:
  std::future<std::vector<QImage>> images_;
};

}  // namespace dorva::gui
