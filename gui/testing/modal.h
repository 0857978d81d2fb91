// Driving modal windows from a Qt test: a modal window runs its own event
// loop, so what a test does inside it runs from a timer, and a window left
// open is closed after a bound so that a faulty test fails instead of
// hanging.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace dorva::gui::testing {

// How long a test lets a modal window stay open before the watchdog closes
// it, so that a test whose window does not close fails instead of hanging.
inline constexpr int kModalBoundMs = 15000;

// Runs `act` with the modal window once one other than `below` is on top
// (polling, so it works whenever the window appears). The polling ends with
// `scope`, which a test declares after everything `act` uses. Should a modal
// window still be open once the bound has passed, it is closed and the test
// noted as failed.
inline void OnModal(QObject& scope, QWidget* below, std::function<void(QWidget*)> act) {
  QTimer::singleShot(kModalBoundMs, &scope, [] {
    while (QWidget* open = QApplication::activeModalWidget()) {
      qWarning("a modal window was still open after %d ms: closed by the watchdog",
               kModalBoundMs);
      QTest::qFail("modal window left open", __FILE__, __LINE__);
      open->close();
      if (QApplication::activeModalWidget() == open) open->hide();
    }
  });
  auto* timer = new QTimer(&scope);
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, below, act] {
    QWidget* top = QApplication::activeModalWidget();
    if (!top || top == below || !top->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(top);
  });
  timer->start();
}

// Makes `window` the active window, asking again until the platform agrees
// (the main window's own activation may arrive after a dialog's); false
// when it does not within ten seconds (a loaded machine, a sanitizer build).
inline bool Activate(QWidget* window) {
  return QTest::qWaitFor(
      [window] {
        if (QApplication::activeWindow() == window) return true;
        window->activateWindow();
        return false;
      },
      10000);
}

}  // namespace dorva::gui::testing
