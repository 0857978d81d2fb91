#include "gui/manual.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

namespace dorva::gui {

namespace {

// Each window class and its page. The T detailing window has its page
// before it has its class here: the table needs no header of it.
struct Chapter {
  const char* className;
  const char* page;
};
constexpr Chapter kChapters[] = {
    {"TForm4", "principal.html"},
    {"TForm1", "retangular.html"},
    {"TForm2", "secao-t.html"},
    {"TForm3", "detalhamento.html"},
    {"TForm7", "detalhamento-t.html"},
    {"TForm5", "caracteristicas.html"},
    {"TForm6", "fissuracao.html"},
    {"TForm8", "fissuracao-t.html"},
};

constexpr const char* kWindowName = "manualWindow";

// The pages name each figure's rendering at scale 1 ("figuras/x.png", with
// its size) and offer "x@2x.png" to a browser by srcset, which this widget
// does not read: on a screen at a scale above 1 it takes the finer one
// itself, drawn into the same size.
class ManualBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && devicePixelRatioF() > 1) {
      const QUrl url = source().resolved(name);
      const QString path = url.path();
      if (url.scheme() == QLatin1String("qrc") && path.endsWith(QLatin1String(".png")) &&
          !path.endsWith(QLatin1String("@2x.png"))) {
        QImage finer(QLatin1Char(':') + path.chopped(4) + QLatin1String("@2x.png"));
        if (!finer.isNull()) {
          finer.setDevicePixelRatio(2);
          return finer;
        }
      }
    }
    return QTextBrowser::loadResource(type, name);
  }
};

QUrl PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/manual/") + page); }

// Beside `owner` on its right when the screen has room there, else on its
// left, else over it.
void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect room = screen->availableGeometry();
  const QRect near = owner.frameGeometry();
  QSize size(qMin(760, room.width()), qMin(near.height() > 400 ? near.height() : 640,
                                             room.height()));
  window.resize(size);
  int x = near.right() + 8;
  if (x + size.width() > room.right()) x = near.left() - 8 - size.width();
  if (x < room.left()) x = room.right() - size.width();
  const int y = qBound(room.top(), near.top(), qMax(room.top(), room.bottom() - size.height()));
  window.move(x, y);
}

}  // namespace

QString ManualPage(const std::string& className) {
  for (const Chapter& c : kChapters) {
    if (className == c.className) return QString::fromLatin1(c.page);
  }
  return QString::fromLatin1(kManualIndex);
}

QWidget* ManualWindowOf(const QWidget& owner) {
  return owner.findChild<QWidget*>(QString::fromLatin1(kWindowName),
                                   Qt::FindDirectChildrenOnly);
}

QTextBrowser* ShowManual(QWidget& owner, const QString& page) {
  QWidget* window = ManualWindowOf(owner);
  QTextBrowser* text = nullptr;
  if (window) {
    text = window->findChild<QTextBrowser*>();
  } else {
    // A child of the owner, as a window of its own: a modal window of the
    // owner's blocks the owner and what lies beneath it, not this.
    window = new QWidget(&owner, Qt::Window);
    window->setObjectName(QString::fromLatin1(kWindowName));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QStringLiteral("DORVA - Manual"));
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    text = new ManualBrowser(window);
    text->setObjectName(QStringLiteral("manualText"));
    text->setOpenLinks(true);
    text->setOpenExternalLinks(false);
    layout->addWidget(text);
    // Esc closes the manual, as it does a help window; the windows of the
    // program keep theirs.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
    PlaceBeside(*window, owner.window() ? *owner.window() : owner);
  }
  text->setSource(PageUrl(page));
  window->show();
  window->raise();
  window->activateWindow();
  return text;
}

}  // namespace dorva::gui
