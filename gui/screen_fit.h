// Windows on screens too small for them: a window's contents sit in a
// scroll area, and the window is never smaller than its contents need while
// its screen has room for them; on a smaller screen (a laptop at a large
// scale factor) it stays within the screen and scrolls, so that no field or
// button is ever out of reach.
#pragma once

#include <functional>

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace dorva::gui {

class ScreenFit : public QObject {
  Q_OBJECT

 public:
  // Puts `content` into a scroll area that becomes the central part of
  // `window` (`place` installs it: the window's layout or central widget),
  // keeping `minimum` as the least size of the contents whatever their
  // layout says.
  static ScreenFit* Wrap(QWidget& window, QWidget* content, QSize minimum,
                         const std::function<void(QWidget*)>& place);

  QScrollArea* scrollArea() const { return scroll_; }
  QWidget* content() const { return content_; }

  // What the contents need at least: the least size given at wrapping,
  // grown to what their layout needs now.
  QSize ContentNeed() const;
  // What the whole window needs to show the contents without scrolling,
  // and what it would open at on an unlimited screen.
  QSize WindowNeed() const;
  QSize WindowPreferred() const;
  // A size the window would rather have than its contents' preferred one.
  void Prefer(QSize size) { preferred_ = size; }
  // What the window can take on its screen: the available area less an
  // allowance for the title bar and borders the window manager adds.
  QSize Room() const;

  // Sets the window's least size to its need within the room (the window
  // grows to it when smaller).
  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  ScreenFit(QWidget& window, QWidget* content, QSize minimum);
  QSize Around() const;

  QWidget& window_;
  QWidget* content_;
  QScrollArea* scroll_;
  QSize minimum_;
  QSize preferred_;
  bool opened_ = false;
};

}  // namespace dorva::gui
