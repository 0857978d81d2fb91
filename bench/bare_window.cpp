// dorva-bare-window: the yardstick of the start-up measurement, a Qt main
// window with nothing in it, at the size of the program's main window.
// With --label it holds one line of text: the least any window with words
// in it pays (reading the font configuration, loading and shaping a font).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstring>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("bare"));
  if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
    window.setCentralWidget(new QLabel(QStringLiteral("Seção retangular")));
  }
  window.resize(960, 620);
  window.show();
  return app.exec();
}
