// The manual's window as a person uses it: F1 in every window turns it to
// that window's page, "Manual" opens it at the front page, and it takes
// input beside the modal window it was opened from. Clicks go through the
// platform, so a window blocked by a modal one really gets nothing.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QImage>
#include <QTextImageFormat>
#include <QScrollBar>
#include <QTest>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QTextBrowser>
#include <QTimer>

#include <functional>

#include "app/program.h"
#include "common/choices.h"
#include "app/unit4.h"
#include "gui/testing/modal.h"
#include "gui/binding.h"
#include "gui/main_window.h"
#include "gui/manual.h"
#include "gui/qt_host.h"
#include "gui/views.h"

using dorva::gui::MainWindow;
using dorva::gui::ManualWindowOf;
using dorva::gui::QtHost;
using dorva::gui::testing::Activate;
using dorva::gui::testing::kModalBoundMs;
using dorva::gui::testing::OnModal;

namespace {

// The program with its main window on the screen; error boxes recorded.
struct Run {
  struct Host : QtHost {
    Host() : QtHost("Dorva") {}
    void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
    QStringList errors;
  } host;
  dorva::Program program{host};
  MainWindow window{program.mainForm()};
  Run() {
    host.setMainWindow(&window);
    window.show();
    window.activateWindow();
  }
};

QTextBrowser* BrowserOf(const QWidget& owner) {
  QWidget* window = ManualWindowOf(owner);
  return window ? window->findChild<QTextBrowser*>() : nullptr;
}

// The page a browser shows, by its file name ("retangular.html").
QString PageShown(const QTextBrowser* browser) {
  return browser ? browser->source().fileName() : QString();
}

// The first heading of a page as the browser laid it out.
QString Heading(const QTextBrowser* browser) {
  if (!browser) return {};
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    if (b.blockFormat().headingLevel() == 1) return b.text().trimmed();
  }
  return {};
}

bool WaitActive(QWidget* window) {
  return QTest::qWaitFor(
      [window] {
        if (QApplication::activeWindow() == window) return true;
        window->activateWindow();
        return false;
      },
      2000);
}

}  // namespace

class ManualTest : public QObject {
  Q_OBJECT

 private slots:
  void pagesAreBuiltIn_data();
  void pagesAreBuiltIn();
  void everyExampleIsShown();
  void figuresAreShown();
  void figuresFitANarrowWindow();
  void placedBesideTheOwner_data();
  void placedBesideTheOwner();
  void f1OpensTheWindowsChapter_data();
  void f1OpensTheWindowsChapter();
  void menuOpensTheIndexAndF1TheMainChapter();
  void manualTakesInputBesideTheModalWindow();
  void deliberateChoicesAreTheManualsItems();
};

void ManualTest::pagesAreBuiltIn_data() {
  QTest::addColumn<QString>("className");
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("heading");
  QTest::newRow("TForm4") << "TForm4" << "principal.html" << "A janela principal";
  QTest::newRow("TForm1") << "TForm1" << "retangular.html" << "Dimensionamento da seção retangular";
  QTest::newRow("TForm2") << "TForm2" << "secao-t.html" << "Dimensionamento da seção T";
  QTest::newRow("TForm3") << "TForm3" << "detalhamento.html" << "Detalhamento da seção retangular";
  QTest::newRow("TForm7") << "TForm7" << "detalhamento-t.html" << "Detalhamento da seção T";
  QTest::newRow("TForm5") << "TForm5" << "caracteristicas.html" << "Características da seção";
  QTest::newRow("TForm6") << "TForm6" << "fissuracao.html" << "Verificação da abertura de fissuras (ELS-W)";
  QTest::newRow("TForm8") << "TForm8" << "fissuracao-t.html" << "Verificação da abertura de fissuras da seção T";
  QTest::newRow("unknown class") << "TTestForm" << "index.html" << "DORVA - Manual";
}

// Every chapter in the table is in the program, its style sheet and worked
// examples filled in: no marker of the sources is left.
void ManualTest::pagesAreBuiltIn() {
  QFETCH(QString, className);
  QFETCH(QString, page);
  QFETCH(QString, heading);
  QCOMPARE(dorva::gui::ManualPage(className.toStdString()), page);
  QFile file(":/manual/" + page);
  QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page));
  const QString html = QString::fromUtf8(file.readAll());
  QVERIFY(html.contains("<h1>" + heading + "</h1>"));
  QVERIFY(html.contains("<style>"));
  QVERIFY(!html.contains("<!--estilo-->"));
  QVERIFY(!html.contains("<!--exemplo"));
}

// Each scenario of manual/examples is the worked example of some page, and
// every text it types and expects is on that page.
void ManualTest::everyExampleIsShown() {
  QStringList pages = QDir(":/manual").entryList({"*.html"});
  QVERIFY(pages.contains("index.html"));
  QString all;
  for (const QString& page : pages) {
    QFile file(":/manual/" + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    all += QString::fromUtf8(file.readAll());
  }
  const QStringList examples = QDir(DORVA_MANUAL_EXAMPLES).entryList({"*.scn"});
  QVERIFY(!examples.isEmpty());
  for (const QString& name : examples) {
    const QString base = name.chopped(4);
    QVERIFY2(all.contains("data-exemplo=\"" + base + "\""), qPrintable(name + " is on no page"));
    QFile file(QString(DORVA_MANUAL_EXAMPLES) + "/" + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
      const qsizetype open = line.indexOf('"');
      if (!line.startsWith("expect ") && !line.startsWith("set ") && !line.startsWith("pick ")) continue;
      // The TEXT argument as the page shows it: unquoted, escaped for HTML.
      QString text = line.mid(open + 1).chopped(1);
      text.replace("\\\"", "\"").replace("\\\\", "\\");
      text = text.toHtmlEscaped().replace("&quot;", "\"");
      QVERIFY2(all.contains(">" + text + "<"), qPrintable(name + ": " + line));
    }
  }
}

// Every figure a page names is built in as a picture the window can show
// without an SVG plugin, at the size the page gives it and at twice that
// (the rendering a screen at scale 2 takes), and the browser showing the
// page finds it.
void ManualTest::figuresAreShown() {
  const QRegularExpression img(
      R"re(<img src="([^"]+)" srcset="([^" ]+) 2x" width="(\d+)" height="(\d+)")re");
  int figures = 0;
  for (const QString& page : QDir(":/manual").entryList({"*.html"})) {
    QFile file(":/manual/" + page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    QVERIFY2(html.count("<img ") == html.count(img), qPrintable(page + ": an image without its sizes"));
    QTextBrowser browser;
    browser.setSource(QUrl("qrc:/manual/" + page));
    for (auto m = img.globalMatch(html); m.hasNext();) {
      const QRegularExpressionMatch figure = m.next();
      const QString src = figure.captured(1);
      const QSize size(figure.captured(3).toInt(), figure.captured(4).toInt());
      QVERIFY2(figure.captured(2) == src.chopped(4) + "@2x.png", qPrintable(page + ": " + src));
      const QImage one(":/manual/" + src), two(":/manual/" + figure.captured(2));
      QVERIFY2(!one.isNull() && !two.isNull(), qPrintable(page + ": " + src));
      QCOMPARE(one.size(), size);
      QCOMPARE(two.size(), size * 2);
      const QVariant shown = browser.document()->resource(QTextDocument::ImageResource, QUrl(src));
      QVERIFY2(shown.isValid(), qPrintable(page + ": " + src + " not found by the browser"));
      ++figures;
    }
  }
  QVERIFY(figures > 0);
}

// The figures of a page shown, each as wide as it is drawn.
QList<QTextImageFormat> FiguresShown(const QTextBrowser& browser) {
  QList<QTextImageFormat> figures;
  for (QTextBlock b = browser.document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
      if (image.isValid()) figures << image;
    }
  }
  return figures;
}

// In a window narrower than a figure the figure shrinks to the text's width,
// keeping its shape; wider again, it is back to its page's size.
void ManualTest::figuresFitANarrowWindow() {
  QWidget owner;
  owner.resize(300, 300);
  owner.show();
  QTextBrowser* browser = dorva::gui::ShowManual(owner, "retangular.html");
  QVERIFY(browser);
  QWidget* window = ManualWindowOf(owner);
  window->resize(520, 600);
  QVERIFY(QTest::qWaitFor([&] { return browser->viewport()->width() < 520; }, 2000));
  const QList<QTextImageFormat> narrow = FiguresShown(*browser);
  QVERIFY(!narrow.isEmpty());
  for (const QTextImageFormat& f : narrow) {
    QVERIFY2(f.width() < browser->viewport()->width(), qPrintable(f.name()));
    const QImage page(":/manual/" + f.name());
    QVERIFY(!page.isNull());
    QVERIFY(qAbs(f.width() / f.height() - qreal(page.width()) / page.height()) < 0.01);
  }
  // Every paragraph after the figures is laid out to be drawn.
  browser->setSource(QUrl("qrc:/manual/fissuracao.html"));
  QTest::qWait(50);
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    if (!b.text().trimmed().isEmpty()) {
      QVERIFY2(b.layout() && b.layout()->lineCount() > 0, qPrintable(b.text()));
    }
  }
  window->resize(900, 600);
  QVERIFY(QTest::qWaitFor([&] { return browser->viewport()->width() > 800; }, 2000));
  for (const QTextImageFormat& f : FiguresShown(*browser)) {
    QCOMPARE(QSizeF(f.width(), f.height()), QSizeF(QImage(":/manual/" + f.name()).size()));
  }
}

void ManualTest::placedBesideTheOwner_data() {
  QTest::addColumn<QRect>("room");
  QTest::addColumn<QRect>("owner");
  QTest::addColumn<QRect>("manual");
  const QRect desk(0, 0, 1920, 1040);
  QTest::newRow("room on the right") << desk << QRect(100, 100, 600, 500) << QRect(708, 100, 760, 500);
  QTest::newRow("room on the left only") << desk << QRect(1100, 100, 700, 500) << QRect(332, 100, 760, 500);
  QTest::newRow("narrower on the right") << desk << QRect(610, 100, 700, 500) << QRect(1318, 100, 602, 500);
  QTest::newRow("narrower on the left") << desk << QRect(700, 100, 1100, 500) << QRect(0, 100, 692, 500);
  QTest::newRow("too little either side") << desk << QRect(360, 100, 1200, 600) << QRect(1160, 100, 760, 600);
  QTest::newRow("a short owner, low") << desk << QRect(100, 900, 400, 200) << QRect(508, 400, 760, 640);
  QTest::newRow("owner fills a small screen") << QRect(0, 0, 1366, 728) << QRect(0, 0, 1366, 728)
                                               << QRect(606, 0, 760, 728);
  QTest::newRow("screen narrower than the manual") << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480)
                                                   << QRect(0, 0, 640, 480);
}

void ManualTest::placedBesideTheOwner() {
  QFETCH(QRect, room);
  QFETCH(QRect, owner);
  QFETCH(QRect, manual);
  const QRect placed = dorva::gui::ManualPlace(room, owner);
  QCOMPARE(placed, manual);
  QVERIFY(room.contains(placed));
}

void ManualTest::f1OpensTheWindowsChapter_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("heading");
  QTest::newRow("rectangular design") << "btnDIMRET" << "retangular.html" << "Dimensionamento da seção retangular";
  QTest::newRow("T design") << "btnDIMTE" << "secao-t.html" << "Dimensionamento da seção T";
  QTest::newRow("detailing") << "btnDETREC" << "detalhamento.html" << "Detalhamento da seção retangular";
  QTest::newRow("T detailing") << "btnDETTE" << "detalhamento-t.html" << "Detalhamento da seção T";
  QTest::newRow("section characteristics") << "btnVERRET" << "caracteristicas.html" << "Características da seção";
  QTest::newRow("crack width") << "Button2" << "fissuracao.html" << "Verificação da abertura de fissuras (ELS-W)";
  QTest::newRow("T crack width") << "Button3" << "fissuracao-t.html" << "Verificação da abertura de fissuras da seção T";
}

// F1 with the focus in the window's first field opens the manual at the
// window's page; a second F1 turns the same window back to it; closing the
// window takes the manual with it.
void ManualTest::f1OpensTheWindowsChapter() {
  QFETCH(QString, opener);
  QFETCH(QString, page);
  QFETCH(QString, heading);
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  QString shown, shownHeading, again;
  bool visible = false, oneWindow = false;
  QPointer<QWidget> manual;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    // F1 answers in the active window, as a key a person presses does.
    WaitActive(top);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : top, Qt::Key_F1);
    QTextBrowser* browser = BrowserOf(*top);
    manual = ManualWindowOf(*top);
    shown = PageShown(browser);
    shownHeading = Heading(browser);
    visible = manual && manual->isVisible();
    if (browser) browser->setSource(QUrl("qrc:/manual/index.html"));
    if (WaitActive(top)) QTest::keyClick(top, Qt::Key_F1);
    again = PageShown(BrowserOf(*top));
    oneWindow = top->findChildren<QTextBrowser*>().size() == 1;
    QTest::mouseClick(top->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(run.window.findChild<QPushButton*>(opener), Qt::LeftButton);
  QCOMPARE(shown, page);
  QCOMPARE(shownHeading, heading);
  QVERIFY(visible);
  QCOMPARE(again, page);
  QVERIFY(oneWindow);
  QVERIFY(QTest::qWaitFor([&] { return manual.isNull(); }, 2000));
  QVERIFY(run.host.errors.isEmpty());
}

void ManualTest::menuOpensTheIndexAndF1TheMainChapter() {
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  run.window.binding().ActionOf("Manual1")->trigger();
  QTextBrowser* browser = BrowserOf(run.window);
  QVERIFY(browser);
  QCOMPARE(PageShown(browser), QString("index.html"));
  QCOMPARE(Heading(browser), QString("DORVA - Manual"));
  QVERIFY(ManualWindowOf(run.window)->isVisible());
  // Its links lead to the chapters.
  QVERIFY(browser->toHtml().contains("retangular.html"));
  browser->setSource(QUrl("retangular.html"));
  QCOMPARE(Heading(browser), QString("Dimensionamento da seção retangular"));

  QVERIFY(WaitActive(&run.window));
  QTest::keyClick(&run.window, Qt::Key_F1);
  QCOMPARE(PageShown(BrowserOf(run.window)), QString("principal.html"));
  // Closed on its own, it goes; the main window stays.
  QPointer<QWidget> manual = ManualWindowOf(run.window);
  manual->close();
  QVERIFY(QTest::qWaitFor([&] { return manual.isNull(); }, 2000));
  QVERIFY(run.window.isVisible());
}

// Opened from a modal window, the manual takes clicks that go through the
// platform (its scroll bar pages down), while the main window beneath the
// modal window stays blocked; back in the modal window, typing still works.
void ManualTest::manualTakesInputBesideTheModalWindow() {
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  int before = -1, after = -1;
  bool mainBlocked = false, typed = false;
  QString failure;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    WaitActive(top);
    QTest::keyClick(top, Qt::Key_F1);
    QWidget* manual = ManualWindowOf(*top);
    QTextBrowser* browser = BrowserOf(*top);
    if (!manual || !browser) {
      failure = "no manual";
    } else if (!QTest::qWaitForWindowExposed(manual)) {
      failure = "the manual did not show";
    } else {
      manual->resize(500, 300);
      QTest::qWait(50);
      QScrollBar* bar = browser->verticalScrollBar();
      before = bar->value();
      // A click in the track below the handle pages down.
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 25));
      QTest::qWait(50);
      after = bar->value();
      // The main window, beneath the modal one, does not open a second window.
      QTest::mouseClick(run.window.findChild<QPushButton*>("btnDIMTE"), Qt::LeftButton);
      QTest::qWait(100);
      mainBlocked = run.host.openDialogs().size() == 1;
      if (WaitActive(top)) {
        auto* bw = top->findChild<QLineEdit*>("edtBw");
        bw->setFocus();
        QTest::keyClicks(bw, "0,2");
        typed = bw->text() == "0,2";
      }
    }
    QTest::mouseClick(top->findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(run.window.findChild<QPushButton*>("btnDIMRET"), Qt::LeftButton);
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  QCOMPARE(before, 0);
  QVERIFY2(after > before, "the manual's scroll bar took no click");
  QVERIFY(mainBlocked);
  QVERIFY(typed);
}

// A memorial cites a deliberate choice by its item in the manual's list: the
// list has one item per choice, in the same order.
void ManualTest::deliberateChoicesAreTheManualsItems() {
  QFile file(":/manual/deliberado.html");
  QVERIFY(file.open(QIODevice::ReadOnly));
  const QString page = QString::fromUtf8(file.readAll());
  const qsizetype open = page.indexOf("<ol>");
  const qsizetype close = page.indexOf("</ol>", open);
  QVERIFY(open >= 0 && close > open);
  QStringList items = page.mid(open, close - open).split("<li>");
  items.removeFirst();
  using dorva::Choice;
  const std::pair<Choice, const char*> fragments[] = {
      {Choice::MinimumSteel, "0,15 %"},
      {Choice::CompressionStress, "0,00207"},
      {Choice::TeeDoubleWithoutFlange, "deixa a mesa de fora"},
      {Choice::CrackSteelStress, "= 15"},
      {Choice::CrackingMomentFctm, "ctk,inf"},
      {Choice::GammaNeverChosen, "nunca escolhido vale 0"},
      {Choice::XdLimits, "0,6283"},
      {Choice::Ecs, "4760"},
      {Choice::CrackingDecision, "digitado"},
      {Choice::CrackArea, "15·φ"},
      {Choice::Pi, "3,1415"},
  };
  QCOMPARE(items.size(), static_cast<qsizetype>(std::size(fragments)));
  for (const auto& [choice, fragment] : fragments) {
    const int item = static_cast<int>(choice);
    QVERIFY2(items[item - 1].contains(QString::fromUtf8(fragment)),
             qPrintable(QString("item %1 lacks \"%2\"").arg(item).arg(fragment)));
    // The memorial's line cites that item.
    QVERIFY(dorva::ChoiceLine(choice).find("item " + std::to_string(item)) != std::string::npos);
  }
}

QTEST_MAIN(ManualTest)
#include "manual_test.moc"
