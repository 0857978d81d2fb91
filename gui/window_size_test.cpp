// Every window is at least as large as its contents need, as it opens and
// with every control shown, whatever minimum its view asks for, as far as
// its screen has room: a window smaller than its layout's minimum squeezes
// and clips its fields. On a screen too small for it (1366x768 at scale 2)
// it stays within the screen and scrolls to every part. The same tests run
// on a desktop screen and on a small one (tests/screens/).
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <string>

#include "app/program.h"
#include "app/unit4.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "gui/main_window.h"
#include "gui/screen_fit.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva::gui {
namespace {

// After the pending events: the contents have what their layout needs, the
// window is that large too unless the screen is smaller, never larger than
// the screen's room, and scrolls exactly as far as the contents go beyond it.
void ExpectRoomFor(QWidget& window, const ScreenFit& fit, const char* when) {
  QCoreApplication::processEvents();
  QWidget& content = *fit.content();
  const QSize need = content.layout()->totalMinimumSize();
  const QSize room = fit.Room();
  SCOPED_TRACE(when);
  EXPECT_GE(content.width(), need.width());
  EXPECT_GE(content.height(), need.height());
  EXPECT_GE(window.width(), std::min(fit.WindowNeed().width(), room.width()));
  EXPECT_GE(window.height(), std::min(fit.WindowNeed().height(), room.height()));
  EXPECT_LE(window.width(), room.width());
  EXPECT_LE(window.height(), room.height());

  const QScrollArea& area = *fit.scrollArea();
  const QSize view = area.viewport()->size();
  EXPECT_EQ(area.horizontalScrollBar()->maximum(), std::max(0, content.width() - view.width()));
  EXPECT_EQ(area.verticalScrollBar()->maximum(), std::max(0, content.height() - view.height()));
  if (fit.WindowNeed().width() <= room.width() && fit.WindowNeed().height() <= room.height()) {
    // A screen with room shows the whole window, with no scroll bar.
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
  }
}

template <class F>
void CheckWindow() {
  testing::FakeHost host;
  Program program(host);
  F form(program);
  std::unique_ptr<FormDialog> dialog = CreateView(form);
  ASSERT_NE(dialog->fit(), nullptr);
  dialog->setAttribute(Qt::WA_DontShowOnScreen);
  dialog->show();
  ExpectRoomFor(*dialog, *dialog->fit(), "as it opens");
  for (Control* c : form.controls()) c->setShown(true);
  dialog->binding().Sync();
  ExpectRoomFor(*dialog, *dialog->fit(), "with every control shown");
}

TEST(WindowSize, RectDesign) { CheckWindow<TForm1>(); }
TEST(WindowSize, TeeDesign) { CheckWindow<TForm2>(); }
TEST(WindowSize, Detailing) { CheckWindow<TForm3>(); }
TEST(WindowSize, SectionCharacteristics) { CheckWindow<TForm5>(); }
TEST(WindowSize, CrackCheck) { CheckWindow<TForm6>(); }
TEST(WindowSize, TeeDetailing) { CheckWindow<TForm7>(); }
TEST(WindowSize, TeeCrackCheck) { CheckWindow<TForm8>(); }

TEST(WindowSize, MainWindow) {
  testing::FakeHost host;
  Program program(host);
  MainWindow window(program.mainForm());
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  ExpectRoomFor(window, window.fit(), "as it opens");
}

// Tab brings every field it reaches into view, on any screen: a person who
// cannot see the field being typed into cannot check what is typed.
TEST(WindowSize, TabScrollsToTheFieldItReaches) {
  testing::FakeHost host;
  Program program(host);
  TForm3 form(program);
  std::unique_ptr<FormDialog> dialog = CreateView(form);
  dialog->setAttribute(Qt::WA_DontShowOnScreen);
  dialog->show();
  QCoreApplication::processEvents();
  const QScrollArea& area = *dialog->fit()->scrollArea();
  dialog->findChild<QLineEdit*>()->setFocus();
  int reached = 0;
  int scrolled = 0;
  for (int i = 0; i < 40; ++i) {
    QWidget* focus = dialog->focusWidget();
    ASSERT_NE(focus, nullptr);
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(focus, &tab);
    QCoreApplication::processEvents();
    QWidget* now = dialog->focusWidget();
    if (!now || !area.widget()->isAncestorOf(now)) continue;
    ++reached;
    scrolled = std::max({scrolled, area.horizontalScrollBar()->value(),
                         area.verticalScrollBar()->value()});
    const QRect shown(now->mapTo(area.viewport(), QPoint(0, 0)), now->size());
    EXPECT_TRUE(area.viewport()->rect().intersects(shown))
        << now->metaObject()->className() << " " << now->objectName().toStdString();
  }
  EXPECT_GT(reached, 10);
  // On a screen too small for the window, getting there took scrolling.
  const QSize beyond = area.widget()->size() - area.viewport()->size();
  if (beyond.width() > 0 || beyond.height() > 0) {
    EXPECT_GT(scrolled, 0);
  }
}

// Every widget of the view is in the scroll area: none left behind in the
// window, under it or outside it. Only the window's foot (its hints and the
// saved file's notice) stays below, always in view.
TEST(WindowSize, EveryControlScrolls) {
  testing::FakeHost host;
  Program program(host);
  TForm3 form(program);
  std::unique_ptr<FormDialog> dialog = CreateView(form);
  for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->objectName() == "hints" || child->objectName() == "strip") continue;
    EXPECT_EQ(child, dialog->fit()->scrollArea()) << child->metaObject()->className();
  }
}

}  // namespace
}  // namespace dorva::gui

int main(int argc, char** argv) {
  // An application of the test's own, destroyed at the end, so that the font
  // system it started is released before the leak checker looks.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
