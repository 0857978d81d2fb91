// The manual: HTML pages built into the program (resources under
// qrc:/manual/), shown in a window of its own beside the window it was
// asked from.
#pragma once

#include <string>

#include <QString>

class QTextBrowser;
class QWidget;

namespace dorva::gui {

// The manual's front page.
inline constexpr const char* kManualIndex = "index.html";

// The page of the manual about the windows of class `className` ("TForm1"),
// the front page for a class that has none.
QString ManualPage(const std::string& className);

// The manual's window of `owner` showing `page` (a name from ManualPage):
// created on first use, otherwise brought forward and turned to that page.
// It is not modal: it takes input while `owner` waits on a modal window of
// its own, and `owner` takes input beside it. It goes with `owner`, or when
// closed on its own.
QTextBrowser* ShowManual(QWidget& owner, const QString& page);

// The manual's window of `owner` when one is open, else null (for tests).
QWidget* ManualWindowOf(const QWidget& owner);

}  // namespace dorva::gui
