/*
 * Decodes the icon's images as QImage on a worker thread and turns them into QPixmap only in Take,
 * since pixmaps belong to the GUI thread.
 */
#include "gui/app_icon.h"

#include <QPixmap>

namespace dorva::gui {

namespace {

// The renderings made at build time from the drawing (gui/CMakeLists.txt).
std::vector<QImage> DecodeRenderings() {
  std::vector<QImage> images;
  for (int size : {16, 24, 32, 48, 64}) {
    images.emplace_back(QStringLiteral(":/icons/dorva-%1.png").arg(size));
  }
  return images;
}

}  // namespace

ApplicationIconLoader::ApplicationIconLoader()
    : images_(std::async(std::launch::async, DecodeRenderings)) {}

QIcon ApplicationIcon() { return ApplicationIconLoader().Take(); }

QIcon ApplicationIconLoader::Take() {
  QIcon icon;
  for (const QImage& image : images_.get()) {
    // A rendering that failed to load is left out.
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

}  // namespace dorva::gui
