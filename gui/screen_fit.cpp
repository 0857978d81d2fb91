#include "gui/screen_fit.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

namespace dorva::gui {

namespace {

// Title bar and borders, which the window manager adds outside the window
// and tells nobody before the window is on the screen.
constexpr QSize kDecorations(16, 40);

}  // namespace

ScreenFit::ScreenFit(QWidget& window, QWidget* content, QSize minimum)
    : QObject(&window),
      window_(window),
      content_(content),
      scroll_(new QScrollArea),
      minimum_(minimum) {
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setWidget(content_);
  // The contents paint the window's own background, not a viewport's.
  scroll_->viewport()->setAutoFillBackground(false);
  content_->setAutoFillBackground(false);
  window_.installEventFilter(this);
  content_->installEventFilter(this);
}

ScreenFit* ScreenFit::Wrap(QWidget& window, QWidget* content, QSize minimum,
                           const std::function<void(QWidget*)>& place) {
  auto* fit = new ScreenFit(window, content, minimum);
  place(fit->scroll_);
  fit->Apply();
  return fit;
}

QSize ScreenFit::ContentNeed() const {
  QSize need = minimum_;
  if (QLayout* layout = content_->layout()) need = need.expandedTo(layout->totalMinimumSize());
  return need;
}

// The scroll area fills the window but for a main window's menu bar and
// what the window's layout holds beside it (a dialog's foot).
QSize ScreenFit::Around() const {
  if (auto* main = qobject_cast<QMainWindow*>(&window_)) {
    if (QWidget* menu = main->menuWidget(); menu && !menu->isHidden()) {
      return QSize(0, menu->sizeHint().height());
    }
    return QSize(0, 0);
  }
  int height = 0;
  if (QLayout* layout = window_.layout()) {
    const int width = ContentNeed().width();
    for (int i = 0; i < layout->count(); ++i) {
      QWidget* w = layout->itemAt(i)->widget();
      if (!w || w == scroll_ || w->isHidden()) continue;
      height += (w->hasHeightForWidth() ? w->heightForWidth(width) : w->sizeHint().height()) +
                std::max(0, layout->spacing());
    }
  }
  return QSize(0, height);
}

QSize ScreenFit::WindowNeed() const { return ContentNeed() + Around(); }

QSize ScreenFit::WindowPreferred() const {
  return (content_->sizeHint().expandedTo(ContentNeed()) + Around()).expandedTo(preferred_);
}

QSize ScreenFit::Room() const {
  const QScreen* screen = window_.screen();
  if (!screen) return WindowNeed();
  return (screen->availableGeometry().size() - kDecorations).expandedTo(QSize(1, 1));
}

void ScreenFit::Apply() {
  const QSize need = ContentNeed();
  // Below this the scroll area scrolls instead of squeezing the contents.
  if (content_->minimumSize() != need) content_->setMinimumSize(need);
  const QSize least = WindowNeed().boundedTo(Room());
  if (window_.minimumSize() != least) window_.setMinimumSize(least);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == content_ && type == QEvent::LayoutRequest) {
    // Controls appeared or went: the window follows as far as the screen
    // lets it.
    Apply();
  } else if (watched == &window_ &&
             (type == QEvent::ScreenChangeInternal || type == QEvent::LayoutRequest)) {
    // Another screen, or the foot's notices came or went.
    Apply();
  } else if (watched == &window_ && type == QEvent::Show) {
    Apply();
    if (!opened_) {
      opened_ = true;
      window_.resize(WindowPreferred().expandedTo(WindowNeed()).boundedTo(Room()));
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace dorva::gui
