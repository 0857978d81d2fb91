#include "gui/locale_watcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include "common/number.h"

namespace dorva::gui {

LocaleWatcher::LocaleWatcher(std::function<void(char32_t)> apply, QObject* parent)
    : QObject(parent), apply_(std::move(apply)) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
  apply_(SystemSeparator());
}

LocaleWatcher::~LocaleWatcher() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

char32_t LocaleWatcher::SystemSeparator() {
  return SeparatorFromSymbol(QLocale::system().decimalPoint().toStdString());
}

bool LocaleWatcher::eventFilter(QObject*, QEvent* event) {
  // The change reaches the application and each window; reading the
  // setting again is cheap and gives the same answer every time.
  if (event->type() == QEvent::LocaleChange) apply_(SystemSeparator());
  return false;
}

}  // namespace dorva::gui
