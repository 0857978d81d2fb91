#include "gui/screenshot.h"

#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QPixmap>

#include "app/unit4.h"
#include "gui/app_icon.h"
#include "gui/binding.h"
#include "gui/main_window.h"
#include "gui/screen_fit.h"
#include "gui/views.h"

namespace dorva::gui {

void EnsureQtApplication() {
  if (QApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to these for its whole life.
  static int argc = 1;
  static char name[] = "dorva";
  static char* argv[] = {name, nullptr};
  new QApplication(argc, argv);
  QApplication::setWindowIcon(ApplicationIcon());
}

namespace {

bool Render(QWidget& window, Binding& binding, const ScreenFit* fit,
            const std::string& pngPath) {
  binding.Sync();
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  QCoreApplication::processEvents();
  // The whole window, as a screen with room for it shows it, whatever the
  // size of the screen it is rendered on.
  if (fit) {
    window.resize(fit->WindowPreferred());
    QCoreApplication::processEvents();
  }
  const bool saved = window.grab().save(QString::fromStdString(pngPath), "PNG");
  window.hide();
  return saved;
}

}  // namespace

bool SaveScreenshot(Form& form, const std::string& pngPath) {
  EnsureQtApplication();
  if (auto* main = dynamic_cast<TForm4*>(&form)) {
    MainWindow window(*main);
    return Render(window, window.binding(), &window.fit(), pngPath);
  }
  std::unique_ptr<FormDialog> dialog = CreateView(form);
  return Render(*dialog, dialog->binding(), dialog->fit(), pngPath);
}

}  // namespace dorva::gui
