#include "gui/app_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPixmap>

#include "gui/screenshot.h"

namespace dorva::gui {
namespace {

// Every rendering of the drawing is built in, square, at its own size, and
// not blank: its centre shows the section, its corner the transparent
// margin around the tile.
TEST(ApplicationIcon, EveryRenderingIsBuiltIn) {
  EnsureQtApplication();
  for (int size : {16, 24, 32, 48, 64}) {
    SCOPED_TRACE(size);
    const QImage image(QStringLiteral(":/icons/dorva-%1.png").arg(size));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(size / 2, size / 2)), 255);
  }
}

// The program's windows take it as their icon: the icon gives a picture
// at the sizes window decorations ask for.
TEST(ApplicationIcon, IsEveryWindowsIcon) {
  EnsureQtApplication();
  const QIcon icon = QApplication::windowIcon();
  ASSERT_FALSE(icon.isNull());
  for (int size : {16, 32, 48}) {
    EXPECT_EQ(icon.pixmap(QSize(size, size)).size(), QSize(size, size)) << size;
  }
  EXPECT_EQ(ApplicationIcon().availableSizes().size(), 5);
}

}  // namespace
}  // namespace dorva::gui
