// Every window is at least as large as its contents need, as it opens and
// with every control shown, whatever minimum its view asks for: a window
// smaller than its layout's minimum squeezes and clips its fields.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLayout>

#include <memory>
#include <string>

#include "app/program.h"
#include "app/unit4.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"
#include "gui/main_window.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"

namespace dorva::gui {
namespace {

// After the pending events, the window is as wide and as high as its layout
// needs at least.
void ExpectRoomFor(QWidget& window, const char* when) {
  QCoreApplication::processEvents();
  const QSize need = window.layout()->totalMinimumSize();
  EXPECT_GE(window.width(), need.width()) << when;
  EXPECT_GE(window.height(), need.height()) << when;
}

template <class F>
void CheckWindow() {
  testing::FakeHost host;
  Program program(host);
  F form(program);
  std::unique_ptr<FormDialog> dialog = CreateView(form);
  dialog->setAttribute(Qt::WA_DontShowOnScreen);
  dialog->show();
  ExpectRoomFor(*dialog, "as it opens");
  for (Control* c : form.controls()) c->setShown(true);
  dialog->binding().Sync();
  ExpectRoomFor(*dialog, "with every control shown");
}

TEST(WindowSize, RectDesign) { CheckWindow<TForm1>(); }
TEST(WindowSize, TeeDesign) { CheckWindow<TForm2>(); }
TEST(WindowSize, Detailing) { CheckWindow<TForm3>(); }
TEST(WindowSize, SectionCharacteristics) { CheckWindow<TForm5>(); }
TEST(WindowSize, CrackCheck) { CheckWindow<TForm6>(); }

TEST(WindowSize, MainWindow) {
  testing::FakeHost host;
  Program program(host);
  MainWindow window(program.mainForm());
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  ExpectRoomFor(window, "as it opens");
  EXPECT_GE(window.minimumWidth(), window.layout()->totalMinimumSize().width());
  EXPECT_GE(window.minimumHeight(), window.layout()->totalMinimumSize().height());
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
