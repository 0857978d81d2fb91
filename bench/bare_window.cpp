// dorva-bare-window: the yardstick of the start-up measurement, a Qt main
// window with nothing in it, at the size of the program's main window.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  window.resize(960, 620);
  window.show();
  return app.exec();
}
