#include "gui/app_icon.h"

namespace dorva::gui {

QIcon ApplicationIcon() {
  QIcon icon;
  // The renderings made at build time from the drawing (gui/CMakeLists.txt).
  for (int size : {16, 24, 32, 48, 64}) {
    icon.addFile(QStringLiteral(":/icons/dorva-%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace dorva::gui
