#include "gui/manual.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFormat>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <type_traits>
#include <vector>

#include "app/windows.h"
#include "gui/views.h"

namespace dorva::gui {

namespace {

// The pages of what is not a calculation window (those register theirs
// with their views): the main window and the table of beams.
struct Chapter {
  const char* className;
  const char* page;
};
constexpr Chapter kChapters[] = {
    {"TForm4", "principal.html"},
    {"lote", "lote.html"},
};

constexpr const char* kWindowName = "manualWindow";

// The pages name each figure's rendering at scale 1 ("figuras/x.png", with
// its size) and offer "x@2x.png" to a browser by srcset, which this widget
// does not read: on a screen at a scale above 1 it takes the finer one
// itself, drawn into the same size.
class ManualBrowser : public QTextBrowser {
 public:
  explicit ManualBrowser(QWidget* parent) : QTextBrowser(parent) {
    connect(this, &QTextBrowser::sourceChanged, this, [this] { FitImages(); });
  }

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

 protected:
  // A figure wider than the text shrinks to fit it, keeping its shape, as
  // "max-width: 100%" does in a browser; the page's size is the largest.
  void resizeEvent(QResizeEvent* event) override {
    QTextBrowser::resizeEvent(event);
    FitImages();
  }

 public:
  void FitImages() {
    QTextDocument* doc = document();
    const qreal room = viewport()->width() - 2 * doc->documentMargin() - kImageMargin;
    // Found first, changed after: a change of format splits the fragments.
    struct Image {
      int position, length;
      QTextImageFormat format;
    };
    std::vector<Image> images;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextImageFormat image = fragment.charFormat().toImageFormat();
        if (image.isValid()) images.push_back({fragment.position(), fragment.length(), image});
      }
    }
    QTextCursor edit(doc);
    edit.beginEditBlock();
    bool changed = false;
    for (Image& image : images) {
      QTextImageFormat& format = image.format;
      // The page's own size, kept beside the one shown.
      if (!format.hasProperty(kPageWidth)) {
        format.setProperty(kPageWidth, format.width());
        format.setProperty(kPageHeight, format.height());
      }
      const qreal width = format.doubleProperty(kPageWidth);
      const qreal height = format.doubleProperty(kPageHeight);
      if (width <= 0 || height <= 0) continue;
      const qreal scale = qBound(0.25, room / width, 1.0);
      format.setWidth(width * scale);
      format.setHeight(height * scale);
      QTextCursor cursor(doc);
      cursor.setPosition(image.position);
      cursor.setPosition(image.position + image.length, QTextCursor::KeepAnchor);
      if (cursor.charFormat() == format) continue;
      cursor.setCharFormat(format);
      changed = true;
    }
    edit.endEditBlock();
    // The layout, begun on the page as loaded, is done again whole: else
    // the text after a changed figure keeps its room and shows nothing.
    if (changed) doc->markContentsDirty(0, doc->characterCount());
  }

 private:
  static constexpr int kPageWidth = QTextFormat::UserProperty + 1;
  static constexpr int kPageHeight = QTextFormat::UserProperty + 2;
  // The body's padding on both sides, which the style sheet gives in em.
  static constexpr qreal kImageMargin = 40;
};

QUrl PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/manual/") + page); }

// The manual's window placed by ManualPlace, at the screen of `owner`.
void PlaceBeside(QWidget& window, const QWidget& owner) {
  const QScreen* screen = owner.screen() ? owner.screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect place = ManualPlace(screen->availableGeometry(), owner.frameGeometry());
  window.resize(place.size());
  window.move(place.topLeft());
}

}  // namespace

QRect ManualPlace(const QRect& room, const QRect& owner) {
  const int width = qMin(kManualWidth, room.width());
  const int height = qMin(owner.height() > 400 ? owner.height() : 640, room.height());
  const int y = qBound(room.top(), owner.top(), qMax(room.top(), room.bottom() - height + 1));
  const int right = room.right() - (owner.right() + kManualGap);  // room on each side
  const int left = owner.left() - kManualGap - room.left();
  if (right >= width) return QRect(owner.right() + kManualGap + 1, y, width, height);
  if (left >= width) return QRect(owner.left() - kManualGap - width, y, width, height);
  // Narrower on the roomier side, as long as it stays readable...
  if (qMax(left, right) >= kManualNarrowest) {
    if (right >= left) return QRect(owner.right() + kManualGap + 1, y, right, height);
    return QRect(room.left(), y, left, height);
  }
  // ...else over the owner's right side, at the screen's edge.
  return QRect(room.right() - width + 1, y, width, height);
}

QString ManualPage(const std::string& className) {
  for (const Chapter& c : kChapters) {
    if (className == c.className) return QString::fromLatin1(c.page);
  }
  const char* page = kManualIndex;
  WithWindowNamed(className, [&page](auto* none) {
    page = ViewOf<std::remove_pointer_t<decltype(none)>>().manualPage;
  });
  return QString::fromLatin1(page);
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
