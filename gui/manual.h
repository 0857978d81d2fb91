// The manual: HTML pages built into the program (resources under
// qrc:/manual/), shown in a window of its own beside the window it was
// asked from.
#pragma once

#include <string>

#include <QRect>
#include <QString>

class QTextBrowser;
class QWidget;

namespace dorva::gui {

// The manual's front page.
inline constexpr const char* kManualIndex = "index.html";

// The page of the manual about the windows of class `className` ("TForm1"),
// the front page for a class that has none.
QString ManualPage(const std::string& className);

// Where the manual's window goes (its client area) on a screen whose free
// room is `room`, for an owner window whose frame is `owner`: kManualWidth
// wide beside the owner on its right, else on its left; where neither side
// has that much, narrower on the roomier side down to kManualNarrowest; and
// where not even that, over the owner's right side at the screen's edge. As
// high as the owner (at least 640), within the screen, level with its top.
inline constexpr int kManualWidth = 760;
inline constexpr int kManualNarrowest = 480;
inline constexpr int kManualGap = 8;
QRect ManualPlace(const QRect& room, const QRect& owner);

// The manual's window of `owner` showing `page` (a name from ManualPage):
// created on first use, otherwise brought forward and turned to that page.
// It is not modal: it takes input while `owner` waits on a modal window of
// its own, and `owner` takes input beside it. It goes with `owner`, or when
// closed on its own.
QTextBrowser* ShowManual(QWidget& owner, const QString& page);

// The manual's window of `owner` when one is open, else null (for tests).
QWidget* ManualWindowOf(const QWidget& owner);

}  // namespace dorva::gui
