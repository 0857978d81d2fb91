// Follows the decimal symbol of the regional settings: reads it when made
// and again whenever the system announces a change (QEvent::LocaleChange),
// and hands the separator to the program.
#pragma once

#include <functional>

#include <QObject>

namespace dorva::gui {

class LocaleWatcher : public QObject {
  Q_OBJECT

 public:
  // `apply` receives the separator now and after each change. The watcher
  // filters the application's events.
  explicit LocaleWatcher(std::function<void(char32_t)> apply, QObject* parent = nullptr);
  ~LocaleWatcher() override;

  // The separator the system's settings give now (a full stop when none).
  static char32_t SystemSeparator();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void(char32_t)> apply_;
};

}  // namespace dorva::gui
