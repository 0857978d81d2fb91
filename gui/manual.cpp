#include "gui/manual.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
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
    {"lote", "lote.html"},
};

constexpr const char* kWindowName = "manualWindow";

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
    text = new QTextBrowser(window);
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
