// DORVA: starts the program with its main window and runs the event loop
// until the main window is closed.
#include <QApplication>

#include <fontconfig/fontconfig.h>

#include <thread>

#include "app/program.h"
#include "app/unit4.h"
#include "common/errors.h"
#include "common/file_write.h"
#include "gui/app_icon.h"
#include "gui/locale_watcher.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/translations.h"

int main(int argc, char** argv) {
  dorva::IgnoreFileSizeSignal();
  // Reading the font configuration takes milliseconds that the first text
  // laid out would wait for; it is read while Qt connects to the display,
  // and Qt then finds it ready (fontconfig is thread-safe).
  std::thread fonts([] { FcInit(); });
  QApplication app(argc, argv);
  fonts.join();
  // The standard dialogs speak the user's language.
  dorva::gui::InstallQtTranslations(app);
  dorva::gui::ApplicationIconLoader icon;  // decoded meanwhile, on a thread of its own
  // Ties the windows to the installed desktop entry (dorva.desktop).
  QGuiApplication::setDesktopFileName(QStringLiteral("dorva"));
  dorva::gui::QtHost host(dorva::ApplicationTitle(argc > 0 ? argv[0] : "dorva"));
  dorva::Program program(host);
  dorva::gui::LocaleWatcher locale(
      [&program](char32_t separator) { program.SetSeparator(separator); });
  dorva::gui::MainWindow window(program.mainForm());
  host.setMainWindow(&window);
  QApplication::setWindowIcon(icon.Take());
  window.show();
  return app.exec();
}
