// The Qt windows driven as a person drives them: mouse clicks and keys go
// through the platform, so a window blocked by a modal dialog really gets
// nothing. Actions inside a modal dialog run from timers, inside the
// dialog's own event loop.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontMetrics>
#include <QStyle>
#include <QTranslator>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <functional>
#include <optional>
#include <memory>

#include "app/program.h"
#include "app/unit4.h"
#include "common/errors.h"
#include "gui/binding.h"
#include "gui/locale_watcher.h"
#include "gui/main_window.h"
#include "gui/pictures.h"
#include "gui/qt_host.h"
#include "gui/screenshot.h"
#include "gui/testing/modal.h"
#include "gui/translations.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "crack_check/unit6.h"
#include "tee_design/unit2.h"

using dorva::gui::Binding;
using dorva::gui::FormDialog;
using dorva::gui::MainWindow;
using dorva::gui::PictureKind;
using dorva::gui::QtHost;
using dorva::gui::testing::Activate;
using dorva::gui::testing::kModalBoundMs;
using dorva::gui::testing::OnModal;

namespace {

// The Qt host with its error boxes recorded instead of shown.
class QuietHost : public QtHost {
 public:
  QuietHost() : QtHost("Dorva") {}
  // Returning at once means that a failing handler opens no second modal dialog, so a test can
  // provoke an error and carry on in the same callback. The texts keep the order in which they
  // were raised, and a test that wants to judge one step alone clears the list first.
  void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
  QStringList errors;
};

// A whole run of the program with its main window on the screen.
template <class Host>
struct RunWith {
  // Members are built in the order declared: the program takes the host, and the window takes the
  // program's main form, so this order must stay. Destruction runs backwards, which leaves the
  // host alive until the window and the program are gone.
  Host host;
  dorva::Program program{host};
  MainWindow window{program.mainForm()};
  RunWith() {
    // The host is built before the window exists, so it can be told of the window only here,
    // before a test opens a dialog.
    host.setMainWindow(&window);
    window.show();
    window.activateWindow();
  }
};

// The program's own host, its boxes titled as the program's.
struct ProgramHost : QtHost {
  // The title is derived from a path of the kind a program is started with:
  // handlerErrorShowsMessageBox expects "/usr/local/bin/dorva" to appear as "Dorva" on the error
  // box.
  ProgramHost() : QtHost(dorva::ApplicationTitle("/usr/local/bin/dorva")) {}
};
// A run whose error boxes really show.
using Run = RunWith<ProgramHost>;

// Presses Alt+F with the focus in `target` (the window itself when null)
// and waits for `window` to close. When it does not close, the window is
// closed here, so that the test fails at once, and what went wrong is
// returned.
QString CloseWithAltF(QWidget* window, QWidget* target = nullptr) {
  // An empty text means that the window closed, so the caller needs no separate flag and can print
  // the text as the reason of a failed check.
  QString failure;
  // Accelerators answer in the active window.
  if (!Activate(window)) {
    failure = "the window did not become active";
  } else {
    // The focus is set only once the window is active, since a widget in an inactive window would
    // not really hold it.
    if (target) target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target ? target : window, Qt::Key_F, Qt::AltModifier);
    // The accelerator presses the button visibly: the click comes a moment
    // later.
    QPointer<QWidget> alive = window;
    // Closing may hide the window or destroy it while this waits, and either counts as closed. The
    // guarded pointer turns null on destruction, so the condition does not touch a deleted widget;
    // after 2000 ms the wait gives up.
    if (!QTest::qWaitFor([&] { return !alive || !alive->isVisible(); }, 2000)) {
      failure = "Alt+F did not close the window";
      if (target) failure += " with the focus in " + target->objectName();
    }
  }
  // The plain pointer is read only after a failure. When the wait timed out, the window was still
  // there and visible, so it can be asked and closed; after a success it may already be deleted,
  // and the first half of the condition keeps it from being touched.
  if (!failure.isEmpty() && window->isVisible()) window->close();
  return failure;
}

// Searches by object name at any depth, and returns null both for a null window and when no push
// button bears the name. The object names are the control names of the model.
QPushButton* ButtonOf(QWidget* window, const char* name) {
  return window ? window->findChild<QPushButton*>(name) : nullptr;
}

// Gives the program's reference to an open window by its number, as an untyped pointer because the
// callers only compare it with null. Windows 7 and 8 are looked up by type, the others through
// their own accessors. A number not listed gives null, so a wrong number in a data row fails the
// check made while the dialog is open.
void* Reference(const dorva::Program& p, int n) {
  switch (n) {
    case 1: return p.Form1();
    case 2: return p.Form2();
    case 3: return p.Form3();
    case 5: return p.Form5();
    case 6: return p.Form6();
    case 7: return p.Beneath<dorva::TForm7>();
    case 8: return p.Beneath<dorva::TForm8>();
  }
  return nullptr;
}

// A small window with a combo whose change handler records every text it
// sees, and buttons that set texts from code and fail half-way.
class TestForm : public dorva::Form {
 public:
  // The controls are declared below but are already built when this body runs, so the handlers can
  // be attached to them here. No view exists for the class name given, which
  // everyWindowHasAViewBindingEveryControl relies on.
  TestForm(dorva::WindowHost& host, const dorva::NumberFormat& format)
      : Form(host, format, "TTestForm", "Janela de teste") {
    // One entry is added at each run, so the list shows how often the handler ran as well as what
    // it read. Two runs with the same text leave two equal entries.
    Combo1.handler = [this] { seen.push_back(QString::fromStdString(Combo1.text())); };
    // Both texts are set from code while a user's click is being handled: the field and the combo
    // must show them, yet the combo's own handler must not run.
    Fill.handler = [this] {
      Combo1.setText("0,5");
      Edit1.setText("preenchido");
    };
    Fail.handler = [this] {
      Edit1.setText("antes");
      dorva::Real value = Num(Edit2);  // "abc" is no number: the handler ends here
      Edit1.setText("depois");
      (void)value;
    };
    BitBtn1.handler = [this] { Close(); };
  }
  // The starting text is not among the items, so the combo has to show a text outside its list
  // from the beginning.
  dorva::ComboBox Combo1{*this, "Combo1", nullptr, "Selecionar",
                         {"negativo", "positivo", "1,3", "1,4"}};
  dorva::Edit Edit1{*this, "Edit1"};
  dorva::Edit Edit2{*this, "Edit2", nullptr, "abc"};
  dorva::Button Fill{*this, "Fill", nullptr, "Preencher"};
  dorva::Button Fail{*this, "Fail", nullptr, "Falhar"};
  dorva::Button BitBtn1{*this, "BitBtn1", nullptr, "&Fechar"};
  QStringList seen;
};

// The test form bound into a plain window, its combo focused.
struct ComboWindow {
  // The order of these members matters: the form takes the host and the format, the binding takes
  // the form and the window, and the two widgets come from the binding. Only the combo, one edit
  // and the Fill button get widgets; the form's other controls stay without.
  QtHost host{dorva::ApplicationTitle("dorva")};
  dorva::NumberFormat format;
  TestForm form{host, format};
  QWidget window;
  Binding* binding = new Binding(form, window);
  QComboBox* combo = binding->Combo(form.Combo1);
  QLineEdit* edit = binding->Edit(form.Edit1);
  ComboWindow() {
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(combo);
    layout->addWidget(edit);
    layout->addWidget(binding->Button(form.Fill));
    // Brings the model's texts into the new widgets before the window is shown; the first check on
    // the combo expects to find "Selecionar" there.
    binding->Sync();
    window.show();
    window.activateWindow();
    // The combo must hold the focus before a test types, because the keys are sent to it without a
    // click first.
    combo->setFocus();
  }
  // Types `keys` one by one; a backspace character stands for that key.
  void Type(const QString& keys) {
    // For example "P\b" sends the letter P and then the Backspace key, which acts on whatever the
    // combo has selected by then.
    for (QChar k : keys) {
      if (k == u'\b') QTest::keyClick(combo, Qt::Key_Backspace);
      else QTest::keyClicks(combo, QString(k));
    }
  }
};

// Pixels of the bars' colour, grouped into blobs; counts the blobs whose
// centre lies above and below the middle of the image.
std::pair<int, int> CountBars(const QImage& image) {
  // The thresholds separate the bar's fill from the other colours of the drawing kit. The fill
  // (181, 35, 29) passes; the bar's edge fails with a red of 110, the stirrup with a red of 31,
  // and the concrete (217, 213, 204) with its green and blue.
  auto isBar = [&](int x, int y) {
    const QColor c = image.pixelColor(x, y);
    return c.red() > 150 && c.green() < 100 && c.blue() < 100;
  };
  // One mark per pixel, at index y * width + x. A pixel is marked when it is put on the stack, not
  // when it is taken off, so it cannot be queued twice and counted twice.
  std::vector<char> seen(std::size_t(image.width() * image.height()), 0);
  int top = 0, bottom = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (seen[std::size_t(y * image.width() + x)] || !isBar(x, y)) continue;
      // A flood fill with its own stack instead of recursion, so a large blob in a large picture
      // cannot exhaust the call stack.
      std::vector<QPoint> stack{{x, y}};
      seen[std::size_t(y * image.width() + x)] = 1;
      // The blob's centre is its mean row, sumY / count in whole numbers. In an image 160 pixels
      // tall the middle is row 80: a blob with mean row 30 counts as top, one with mean row 80 or
      // more as bottom.
      long sumY = 0, count = 0;
      while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        sumY += p.y();
        ++count;
        // Only the four direct neighbours are followed, so two bars that touch merely at a corner
        // stay two blobs.
        for (QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          QPoint q = p + d;
          // The limits are tested before the index is formed; at x = -1 the index would otherwise
          // land on the last pixel of the row above, or before the start of the marks.
          if (q.x() < 0 || q.y() < 0 || q.x() >= image.width() || q.y() >= image.height()) continue;
          char& mark = seen[std::size_t(q.y() * image.width() + q.x())];
          if (mark || !isBar(q.x(), q.y())) continue;
          mark = 1;
          stack.push_back(q);
        }
      }
      if (count < 4) continue;  // antialiasing specks
      (sumY / count < image.height() / 2 ? top : bottom) += 1;
    }
  }
  return {top, bottom};
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot named like it. Tests build their own program or form, so one does not depend on
// what another left in it.
class GuiTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWindowModally_data();
  void opensWindowModally();
  void closingReturnsAndDestroys_data();
  void closingReturnsAndDestroys();
  void altFClosesEveryWindowWhereverTheFocusIs_data();
  void altFClosesEveryWindowWhereverTheFocusIs();
  void mainWindowCloses_data();
  void mainWindowCloses();
  void informationCoversPicture();
  void inertButtonsOpenNothing();
  void comboRunsHandlerPerKeystroke();
  void comboCodeSetTextRunsNoHandler();
  void comboCompletesTypedPrefix_data();
  void comboCompletesTypedPrefix();
  void handlerErrorShowsMessageBox();
  void everyWindowHasAViewBindingEveryControl();
  void disabledPanelsStayLegibleButTakeNoInput();
  void badFieldTakesTheFocus_data();
  void badFieldTakesTheFocus();
  void keysAndWheelFollowOneRule_data();
  void keysAndWheelFollowOneRule();
  void localeChangeResetsSeparator();
  void sectionPicturesShowTheirBars_data();
  void sectionPicturesShowTheirBars();
  void screenshotsRenderTheWindows();
  void typingAtOnceGoesToTheFirstField_data();
  void typingAtOnceGoesToTheFirstField();
  void closeButtonsShareOneIcon();
  void hintsMarkTheFieldAndShowAtTheFoot();
  void savedMemorialIsNoticedAtTheFoot();
  void resultFieldsShowTheirWidestTexts();
  void standardDialogsSpeakTheLocalesLanguage();
  void unitsShowAsEngineersWriteThem();
};

// A row names the button or menu entry, the title expected and the number that Reference
// understands. The section characteristics are one window, number 5, reached from both the
// rectangular and the T entries, so those rows share a title and a number.
void GuiTest::opensWindowModally_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<bool>("isMenu");
  QTest::addColumn<QString>("title");
  QTest::addColumn<int>("form");
  const QString rect = "DORVA - Dimensionamento da Seção Retangular";
  const QString tee = "DORVA - Dimensionamento da Seção T";
  const QString detail = "DORVA - Detalhamento da Seção Retangular";
  const QString props = "DORVA - Características da Seção";
  const QString crack = "Dorva - ELS Verificação Abertura de Fissura";
  QTest::newRow("btnDIMRET") << "btnDIMRET" << false << rect << 1;
  QTest::newRow("btnDETREC") << "btnDETREC" << false << detail << 3;
  QTest::newRow("btnVERRET") << "btnVERRET" << false << props << 5;
  QTest::newRow("Button2") << "Button2" << false << crack << 6;
  QTest::newRow("Button3") << "Button3" << false << crack + " da Seção T" << 8;
  QTest::newRow("btnDIMTE") << "btnDIMTE" << false << tee << 2;
  QTest::newRow("btnVERTE") << "btnVERTE" << false << props << 5;
  QTest::newRow("menu SeoRetangular1") << "SeoRetangular1" << true << rect << 1;
  QTest::newRow("menu SeoT1") << "SeoT1" << true << tee << 2;
  QTest::newRow("menu SeoRetangular2") << "SeoRetangular2" << true << detail << 3;
  const QString teeDetail = "DORVA - Detalhamento da Seção T";
  QTest::newRow("btnDETTE") << "btnDETTE" << false << teeDetail << 7;
  QTest::newRow("menu SeoT2") << "SeoT2" << true << teeDetail << 7;
  QTest::newRow("menu SeoRetangular3") << "SeoRetangular3" << true << props << 5;
  QTest::newRow("menu SeoT3") << "SeoT3" << true << props << 5;
  QTest::newRow("menu FissuraRetangular1") << "FissuraRetangular1" << true << crack << 6;
  QTest::newRow("menu FissuraTe1") << "FissuraTe1" << true << crack + " da Seção T" << 8;
}

// The click or menu entry at the end of the setup does not return until the dialog closes, so all
// that happens meanwhile must be arranged before it. The callback only records into locals, and
// the checks follow afterwards: a failed QVERIFY inside the lambda would leave the lambda alone,
// with the dialog still open.
void GuiTest::opensWindowModally() {
  QFETCH(QString, opener);
  QFETCH(bool, isMenu);
  QFETCH(QString, title);
  QFETCH(int, form);
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));

  // A guarded pointer, so that the test can tell after the dialog has closed whether the widget
  // was really destroyed or merely hidden.
  QPointer<QWidget> dialog;
  QString seenTitle;
  bool modal = false, referenceSet = false, blockedClickOpened = false;
  std::size_t openWhileBlocked = 0;
  // Owns the timers of the callbacks. Declared after the locals they capture, it is destroyed
  // before them, so no timer can fire into variables that are gone.
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    dialog = top;
    seenTitle = top->windowTitle();
    modal = top->isModal() && qobject_cast<FormDialog*>(top) != nullptr;
    referenceSet = Reference(run.program, form) != nullptr;
    // A click on the main window must not reach it: should it open a
    // second window, that window is closed again and the fault noted.
    QTimer::singleShot(300, &scope, [&] {
      // This timer has to be started before the click below. Should the click open a second
      // window, it would not return by itself, and only a timer running in the nested event loop
      // could end it.
      if (run.host.openDialogs().size() > 1) {
        blockedClickOpened = true;
        run.host.openDialogs().back()->reject();
      }
    });
    QTest::mouseClick(ButtonOf(&run.window, "btnDIMTE"), Qt::LeftButton);
    // Longer than the 300 ms of the timer above, so that the timer has fired before the open
    // dialogs are counted.
    QTest::qWait(400);
    openWhileBlocked = run.host.openDialogs().size();
    QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
  });
  // A menu entry is triggered through its action, a button by a real mouse click; both paths must
  // end in the same modal window.
  if (isMenu) run.window.binding().ActionOf(opener.toStdString())->trigger();
  else QTest::mouseClick(ButtonOf(&run.window, opener.toUtf8().constData()), Qt::LeftButton);

  QCOMPARE(seenTitle, title);
  QVERIFY(modal);
  QVERIFY(referenceSet);
  QVERIFY(!blockedClickOpened);
  QCOMPARE(openWhileBlocked, std::size_t(1));
  // Back in the main window: the dialog is gone and so is the reference.
  QVERIFY(dialog.isNull());
  // The program must drop its reference along with the dialog, as otherwise it would keep pointing
  // at a window that is gone.
  QVERIFY(Reference(run.program, form) == nullptr);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QVERIFY(run.host.openDialogs().empty());
}

void GuiTest::closingReturnsAndDestroys_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("Fechar button") << "button";
  QTest::newRow("Alt+F accelerator") << "accelerator";
  QTest::newRow("close box") << "closebox";
}

// Closes the same dialog in three ways and expects the same end from each: the form marked closed,
// the widget destroyed, the program's reference cleared and the main window untouched.
void GuiTest::closingReturnsAndDestroys() {
  QFETCH(QString, how);
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  QPointer<QWidget> dialog;
  bool closedModel = false;
  QString failure;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    dialog = top;
    if (how == "button") QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
    if (how == "accelerator") failure = CloseWithAltF(top);
    if (how == "closebox") top->close();
    // The form is asked here, inside the callback, because it does not outlive the dialog. The
    // guard comes first so that a dialog already destroyed is read as a failure instead of being
    // dereferenced.
    closedModel = dialog && static_cast<FormDialog*>(top)->form().closed();
  });
  QTest::mouseClick(ButtonOf(&run.window, "btnDIMRET"), Qt::LeftButton);
  QVERIFY2(failure.isEmpty(), qPrintable(failure));
  QVERIFY(closedModel);
  QVERIFY(dialog.isNull());
  QVERIFY(run.program.Form1() == nullptr);
  QVERIFY(run.window.isVisible());
  // Closing a dialog must not carry over to the main form, neither to its window nor to the closed
  // state of its model.
  QVERIFY(!run.program.mainForm().closed());
}

void GuiTest::altFClosesEveryWindowWhereverTheFocusIs_data() {
  QTest::addColumn<QString>("opener");
  QTest::newRow("rectangular design") << "btnDIMRET";
  QTest::newRow("T-section design") << "btnDIMTE";
  QTest::newRow("detailing") << "btnDETREC";
  QTest::newRow("section characteristics") << "btnVERRET";
  QTest::newRow("crack width") << "Button2";
  QTest::newRow("T crack width") << "Button3";
}

void GuiTest::altFClosesEveryWindowWhereverTheFocusIs() {
  QFETCH(QString, opener);
  // The focus in the first widget of each kind that takes it.
  for (const char* kind : {"QLineEdit", "QComboBox", "QPlainTextEdit", "QPushButton"}) {
    // A successful Alt+F closes the dialog, so each kind of widget gets a fresh program and opens
    // the dialog anew.
    Run run;
    QVERIFY(QTest::qWaitForWindowExposed(&run.window));
    QString failure;
    bool found = false;
    QObject scope;
    OnModal(scope, &run.window, [&](QWidget* top) {
      QWidget* target = nullptr;
      for (QWidget* w : top->findChildren<QWidget*>()) {
        // A combo's own line edit is the combo's.
        if (!w->inherits(kind) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        // Hidden, disabled or unfocusable widgets are passed over, since the focus could not be
        // put there. Result fields in a disabled panel fall out here too, because the binding
        // takes their focus policy away.
        if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus) {
          target = w;
          break;
        }
      }
      // Without a suitable widget the dialog is closed all the same, because the opener's click
      // below returns only when the dialog is gone.
      found = target != nullptr;
      if (found) failure = CloseWithAltF(top, target);
      else top->close();
    });
    QTest::mouseClick(ButtonOf(&run.window, opener.toUtf8().constData()), Qt::LeftButton);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(run.host.openDialogs().empty());
    // Every window has fields, combos and buttons.
    if (QString(kind) != "QPlainTextEdit") QVERIFY2(found, kind);
  }
}

void GuiTest::mainWindowCloses_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("BitBtn1") << "button";
  QTest::newRow("menu Fechar") << "menu";
  QTest::newRow("close box") << "closebox";
}

// Runs the real event loop and expects that closing the main window ends it. Only the bound of
// 5000 ms clears the flag, so the flag still being true means that the loop ended by itself.
void GuiTest::mainWindowCloses() {
  QFETCH(QString, how);
  Run run;
  // Active, so that the click reaches the button however loaded the machine.
  QVERIFY(QTest::qWaitForWindowActive(&run.window));
  // The program's event loop runs until the main window closes.
  QGuiApplication::setQuitOnLastWindowClosed(true);
  // The timers go with this test: a bound that has not run out by its end
  // never fires into a later one.
  bool ended = true;
  QObject scope;
  // Queued now but fired only once exec runs, so the window closes inside the event loop, where
  // the last window closing can make the application quit.
  QTimer::singleShot(0, &scope, [&] {
    if (how == "button") QTest::mouseClick(ButtonOf(&run.window, "BitBtn1"), Qt::LeftButton);
    if (how == "menu") run.window.binding().ActionOf("Fechar1")->trigger();
    if (how == "closebox") run.window.close();
  });
  QTimer::singleShot(5000, &scope, [&] {
    ended = false;
    QCoreApplication::quit();
  });
  QApplication::exec();
  QVERIFY(ended);
  QVERIFY(run.program.mainForm().closed());
  QVERIFY(!run.window.isVisible());
}

void GuiTest::informationCoversPicture() {
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  auto* memo = run.window.findChild<QPlainTextEdit*>("Memo1");
  QWidget* picture = run.window.binding().WidgetOf("Image3");
  QVERIFY(memo && picture);
  QVERIFY(!memo->isVisible());
  QVERIFY(picture->isVisible());

  QTest::mouseClick(ButtonOf(&run.window, "Button1"), Qt::LeftButton);
  QVERIFY(memo->isVisible());
  QVERIFY(memo->isReadOnly());
  // The text lies exactly over the picture, so an equal rectangle is the whole of the layout rule.
  QCOMPARE(memo->geometry(), picture->geometry());
  // Blocks are the paragraphs of the text, numbered from 0: of the 34, numbers 16 and 20 below are
  // the seventeenth and the twenty-first. They catch a text that has the right length but shifted
  // lines.
  QCOMPARE(memo->document()->blockCount(), 34);
  QCOMPARE(memo->document()->findBlockByNumber(16).text(),
           QString("Esta é uma ferramenta computacional desenvolvida"));
  QCOMPARE(memo->document()->findBlockByNumber(20).text(),
           QString("VERIFICAÇÃO de SEÇÕES RETANGULARES e em "));

  // The same button works as a switch: a second click hides the text again, in the widget and in
  // the model alike.
  QTest::mouseClick(ButtonOf(&run.window, "Button1"), Qt::LeftButton);
  QVERIFY(!memo->isVisible());
  QVERIFY(!run.program.mainForm().Memo1.shown());
}

void GuiTest::inertButtonsOpenNothing() {
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  // Should one of them open a window, close it again so the test ends.
  bool opened = false;
  QObject scope;
  // Set before the entries are triggered, since a window opened by one of them would hold up the
  // trigger call until something closed it.
  OnModal(scope, &run.window, [&](QWidget* top) {
    opened = true;
    top->close();
  });
  for (const char* name : {"Salvar1", "Manual1"}) {
    QAction* action = run.window.binding().ActionOf(name);
    QVERIFY2(action, name);
    action->trigger();
  }
  // Gives the event loop a moment, so that a window opened later by a queued event is noticed as
  // well.
  QTest::qWait(50);
  QVERIFY(!opened);
  QVERIFY(run.window.isVisible());
  QVERIFY(!run.program.mainForm().closed());
}

void GuiTest::comboRunsHandlerPerKeystroke() {
  ComboWindow w;
  QCOMPARE(w.combo->currentText(), QString("Selecionar"));
  // With "Selecionar" selected as a whole, the first letter typed replaces it. That is why the
  // handler sees "x" first and not the old text with a letter added; selecting alone must not run
  // it.
  QTest::keyClick(w.combo, Qt::Key_A, Qt::ControlModifier);  // selects, changes nothing
  QCOMPARE(w.form.seen, QStringList());
  w.Type("xyz\b");
  // No item begins with x, so nothing is completed and the list shows the bare typing: three
  // letters give three runs, and the backspace gives a fourth with "xy".
  QCOMPARE(w.form.seen, QStringList({"x", "xy", "xyz", "xy"}));
  QCOMPARE(w.form.Combo1.text(), std::string("xy"));

  // Enter neither picks nor runs the handler again.
  QTest::keyClick(w.combo, Qt::Key_Return);
  // The count is still 4, so Enter on a text that matches no item leaves both the text and the
  // handler alone.
  QCOMPARE(w.form.seen.size(), 4);

  // Picking an item (the arrow key moves to the first one) runs it once.
  QTest::keyClick(w.combo, Qt::Key_Down);
  QCOMPARE(w.form.seen.size(), 5);
  QCOMPARE(w.form.seen.back(), w.combo->currentText());
  QCOMPARE(w.form.seen.back(), QString("negativo"));
  QCOMPARE(w.form.Combo1.text(), std::string("negativo"));
}

void GuiTest::comboCodeSetTextRunsNoHandler() {
  ComboWindow w;
  // A handler of another control sets the combo's text.
  QTest::mouseClick(w.window.findChild<QPushButton*>("Fill"), Qt::LeftButton);
  // No Sync is called by the test here: the handled click itself must bring the model's new texts
  // to the widgets.
  QCOMPARE(w.combo->currentText(), QString("0,5"));
  QCOMPARE(w.edit->text(), QString("preenchido"));
  // The program itself sets it, then shows its state.
  w.form.Combo1.setText("1,4");
  // Outside a handler the model changes without the widgets knowing, so the test has to ask for
  // the update.
  w.binding->Sync();
  QCOMPARE(w.combo->currentText(), QString("1,4"));
  // Items changed by the program keep the text the program set.
  w.form.Combo1.setItems({"a", "b"});
  w.binding->Sync();
  // The text "1,4" is not in the new list of "a" and "b". Refilling a combo box can easily change
  // its current text, so this shows that the binding puts the program's text back.
  QCOMPARE(w.combo->count(), 2);
  QCOMPARE(w.combo->currentText(), QString("1,4"));
  // The list is still empty after a change from another handler, a change from the program and a
  // change of the items: none of them counts as the user's input.
  QCOMPARE(w.form.seen, QStringList());
}

// The column selected holds the completed tail, which the next key replaces, and seen holds the
// text at each run of the handler, completion included.
void GuiTest::comboCompletesTypedPrefix_data() {
  QTest::addColumn<QStringList>("items");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<QStringList>("seen");
  const QStringList signs{"negativo", "positivo"};
  const QStringList factors{"1,3", "1,4", "1,5"};
  // The match ignores case but keeps what was typed: P finds "positivo", and its remaining letters
  // "ositivo" are appended and selected, giving "Positivo".
  QTest::newRow("typed capital stays, rest of item follows")
      << signs << "P" << "Positivo" << "ositivo" << QStringList{"Positivo"};
  // Each further letter replaces the selected tail and is completed again: p, po and pos all give
  // "positivo", so the handler sees it three times and the tail shrinks to "itivo".
  QTest::newRow("typing through the completion")
      << signs << "pos" << "positivo" << "itivo"
      << QStringList{"positivo", "positivo", "positivo"};
  QTest::newRow("first matching item wins")
      << factors << "1" << "1,3" << ",3" << QStringList{"1,3"};
  // The keys 1 and the comma both complete to "1,3", the first match. The key 4 then replaces the
  // selected 3, and "1,4" is a whole item with nothing left to add.
  QTest::newRow("typed text equal to an item adds nothing")
      << factors << "1,4" << "1,4" << "" << QStringList{"1,3", "1,3", "1,4"};
  QTest::newRow("no item starts with the text")
      << signs << "x" << "x" << "" << QStringList{"x"};
  // After P the text is "Positivo" with "ositivo" selected. Backspace removes only the selection,
  // and "P" must stay as it is, since completing again would make deletion impossible.
  QTest::newRow("deleting the completed part does not complete again")
      << signs << "P\b" << "P" << "" << QStringList{"Positivo", "P"};
  QTest::newRow("upper-case typing keeps its case")
      << QStringList{"negativo"} << "NEG" << "NEGativo" << "ativo"
      << QStringList{"Negativo", "NEgativo", "NEGativo"};
}

void GuiTest::comboCompletesTypedPrefix() {
  QFETCH(QStringList, items);
  QFETCH(QString, keys);
  QFETCH(QString, text);
  QFETCH(QString, selected);
  QFETCH(QStringList, seen);
  ComboWindow w;
  std::vector<std::string> modelItems;
  for (const QString& item : items) modelItems.push_back(item.toStdString());
  w.form.Combo1.setItems(modelItems);
  // Empties the combo, so that the typed keys start from nothing instead of joining the form's
  // starting text.
  w.form.Combo1.setText("");
  w.binding->Sync();

  w.Type(keys);
  QCOMPARE(w.combo->currentText(), text);
  QCOMPARE(w.combo->lineEdit()->selectedText(), selected);
  QCOMPARE(w.form.seen, seen);
  QCOMPARE(QString::fromStdString(w.form.Combo1.text()), text);
}

// Two modal dialogs are nested here: the design window, and the error box above it. The outer
// callback works in the window, the inner one answers the box; the click on the calculation button
// returns only after the box has closed.
void GuiTest::handlerErrorShowsMessageBox() {
  Run run;
  QVERIFY(QTest::qWaitForWindowExposed(&run.window));
  QString boxText, boxTitle;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QList<QAbstractButton*> boxButtons;
  bool dialogOpenAfter = false;
  QString fieldAfter;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* dialog) {
    // Registered before the faulty calculation starts, because the box keeps that click from
    // returning until this callback presses OK. A dialog of another kind is closed too, and the
    // empty box text then fails the check.
    OnModal(scope, dialog, [&](QWidget* top) {
      if (auto* box = qobject_cast<QMessageBox*>(top)) {
        boxText = box->text();
        boxTitle = box->windowTitle();
        icon = box->icon();
        boxButtons = box->buttons();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
      } else {
        top->close();
      }
    });
    auto* bw = dialog->findChild<QLineEdit*>("edtBw");
    QTest::keyClicks(bw, "abc");
    QTest::mouseClick(ButtonOf(dialog, "Button1"), Qt::LeftButton);
    // Read after the box has gone: the design window must be open, not closed in the model, and
    // once more the modal window that takes the input.
    dialogOpenAfter = dialog->isVisible() && !run.program.Form1()->closed() &&
                      QApplication::activeModalWidget() == dialog;
    fieldAfter = bw->text();
    QTest::mouseClick(ButtonOf(dialog, "BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(ButtonOf(&run.window, "btnDIMRET"), Qt::LeftButton);

  QCOMPARE(boxText, QString("'abc' is not a valid floating point value."));
  QCOMPARE(boxTitle, QString("Dorva"));
  QCOMPARE(icon, QMessageBox::Critical);
  QCOMPARE(boxButtons.size(), 1);
  QVERIFY(dialogOpenAfter);
  QCOMPARE(fieldAfter, QString("abc"));
  QVERIFY(run.program.Form1() == nullptr);
}

void GuiTest::everyWindowHasAViewBindingEveryControl() {
  // Builds the view of every window it is asked to show, then closes it.
  class ViewHost : public dorva::WindowHost {
   public:
    // Runs no event loop: it builds the view, notes the controls left without a widget, closes the
    // form and returns. So every window can be gone through without anything appearing on the
    // screen.
    void ShowModal(dorva::Form& form) override {
      shown << QString::fromStdString(form.className());
      std::unique_ptr<FormDialog> dialog = dorva::gui::CreateView(form);
      for (const dorva::Control* c : dialog->binding().Unbound()) {
        unbound << QString::fromStdString(form.className() + "." + c->name());
      }
      form.Close();
    }
    void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
    QStringList shown, unbound, errors;
  } host;
  dorva::Program program(host);
  dorva::TForm4& main = program.mainForm();
  // Clicks the main form's buttons and menu entries in the model, which reaches the windows along
  // the program's own path. BitBtn1 and Fechar1 are left out because they close the main form
  // itself.
  for (dorva::Control* c : main.controls()) {
    const bool acts = c->kind() == dorva::ControlKind::Button ||
                      c->kind() == dorva::ControlKind::MenuEntry;
    if (acts && c->name() != "BitBtn1" && c->name() != "Fechar1") main.Click(*c);
  }
  // The expected value is an empty list, so a failure prints the window and control at fault, in
  // the form "TForm1.edtBw".
  QCOMPARE(host.errors, QStringList());
  QCOMPARE(host.unbound, QStringList());
  // TForm4 is absent because it is the main form, which is not shown through the host's modal
  // call.
  for (const char* cls :
       {"TForm1", "TForm2", "TForm3", "TForm5", "TForm6", "TForm7", "TForm8"}) {
    QVERIFY2(host.shown.contains(cls), cls);
  }
  // A window class without a view is refused, not shown half-built.
  dorva::NumberFormat format;
  TestForm orphan(host, format);
  QVERIFY(!dorva::gui::HasView(orphan));
  QVERIFY_THROWS_EXCEPTION(std::logic_error, dorva::gui::CreateView(orphan));
}

void GuiTest::disabledPanelsStayLegibleButTakeNoInput() {
  QuietHost host;
  dorva::Program program(host);
  // Built directly instead of being opened from the main window, so no modal loop runs and the
  // test can work on the form and its view in turn.
  dorva::TForm1 form(program);
  std::unique_ptr<FormDialog> dialog = dorva::gui::CreateView(form);
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  // The first element spells out std::pair and so fixes the type of the list; the bare braces
  // after it are converted to that type. The texts use the decimal comma.
  for (auto [field, text] : {std::pair{&form.edtBw, "0,2"}, {&form.edtD, "0,45"},
                             {&form.edtH, "0,5"}, {&form.edtmg1, "20"}, {&form.edtmg2, "10"},
                             {&form.edtmq, "10"}, {&form.edtFCK, "25"}, {&form.edtGAMAC, "1,4"},
                             {&form.edtGAMAS, "1,15"}}) {
    form.EditText(*field, text);
  }
  form.Pick(form.ComboBox1, "0,628");
  form.Click(form.Button1);
  // The edits, the pick and the click above acted on the model, so the view has to be synchronised
  // before its widgets are read.
  dialog->binding().Sync();
  QVERIFY(!form.Panel3.enabled());  // the model keeps its results panel disabled

  auto* as = dialog->findChild<QLineEdit*>("edtASSIMPLES");
  QVERIFY(as);
  QCOMPARE(as->text(), QString("0"));  // no factor picked: Md = 0
  // Drawn as it is: enabled, so Qt paints it at full contrast...
  QVERIFY(as->isEnabled());
  // The model's panel is disabled while its widget stays enabled, so the two states differ on
  // purpose. A check of isEnabled on the widget says nothing about whether the panel takes input.
  QVERIFY(dialog->findChild<QWidget*>("Panel3")->isEnabled());
  // ...but it takes no input.
  QVERIFY(as->isReadOnly());
  QCOMPARE(as->focusPolicy(), Qt::NoFocus);
  QVERIFY(as->testAttribute(Qt::WA_TransparentForMouseEvents));
  // The field lets mouse events pass through to what lies beneath, so the click must not bring the
  // focus here.
  QTest::mouseClick(as, Qt::LeftButton);
  QVERIFY(!as->hasFocus());
  // A field outside the panel is untouched.
  auto* bw = dialog->findChild<QLineEdit*>("edtBw");
  QVERIFY(!bw->isReadOnly());
  QVERIFY(bw->focusPolicy() != Qt::NoFocus);

  // The panel enabled again gives its fields their input back.
  form.Panel3.setEnabled(true);
  dialog->binding().Sync();
  QVERIFY(!as->isReadOnly());
  QVERIFY(as->focusPolicy() != Qt::NoFocus);
  QVERIFY(!as->testAttribute(Qt::WA_TransparentForMouseEvents));

  // A button disabled on its own still looks disabled.
  dorva::TForm3 detail(program);
  std::unique_ptr<FormDialog> detailDialog = dorva::gui::CreateView(detail);
  QVERIFY(!detailDialog->findChild<QPushButton*>("Button1")->isEnabled());
  form.Close();
  detail.Close();
}

// An empty button means that typing alone must raise the error, with no calculation started. The
// typed text is also the text quoted in the message and the selection expected afterwards.
void GuiTest::badFieldTakesTheFocus_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("button");
  QTest::addColumn<QString>("typed");
  QTest::newRow("rectangular design, a field") << "btnDIMRET" << "edtBw" << "Button1" << "x1";
  // A factor combo reads its text at every key: one key fails at once.
  QTest::newRow("rectangular design, a factor combo") << "btnDIMRET" << "ComboBox4" << "" << "x";
  QTest::newRow("crack width") << "Button2" << "edtBw" << "Button2" << "x1";
  QTest::newRow("T crack width") << "Button3" << "edtBw" << "Button2" << "x1";
}

void GuiTest::badFieldTakesTheFocus() {
  QFETCH(QString, opener);
  QFETCH(QString, field);
  QFETCH(QString, button);
  QFETCH(QString, typed);
  RunWith<QuietHost> run;
  QVERIFY(QTest::qWaitForWindowActive(&run.window));
  QString focused, selected;
  QStringList errors;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    if (Activate(top)) {
      QWidget* target = top->findChild<QWidget*>(field);
      auto* combo = qobject_cast<QComboBox*>(target);
      // For an editable combo the text and the selection belong to its inner line edit, so that is
      // looked at in place of the combo.
      QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
      if (line) {
        target->setFocus();
        // What the field held is selected first, so the typed text replaces it and the error
        // message quotes the typed text alone.
        line->selectAll();
        QTest::keyClicks(target, typed);
        if (!button.isEmpty()) {
          // Somewhere else before the calculation.
          top->findChild<QPushButton*>("BitBtn1")->setFocus();
          QTest::mouseClick(ButtonOf(top, button.toUtf8()), Qt::LeftButton);
        }
        errors = run.host.errors;
        // The focus may sit in an unnamed child, such as a combo's inner line edit; the parent's
        // name is then taken, so that the result compares with the control's name.
        if (QWidget* now = QApplication::focusWidget()) {
          focused = now->objectName().isEmpty() && now->parentWidget()
                        ? now->parentWidget()->objectName()
                        : now->objectName();
        }
        selected = line->selectedText();
      }
    }
    // Outside the conditions, so the dialog is closed even when it did not become active or the
    // field was not found; otherwise the opener's click would stay blocked.
    QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(ButtonOf(&run.window, opener.toUtf8().constData()), Qt::LeftButton);
  QVERIFY(!errors.isEmpty());
  QCOMPARE(errors.back(), "'" + typed + "' is not a valid floating point value.");
  QCOMPARE(focused, field);
  // The whole bad text is selected, so the next key typed replaces it at once.
  QCOMPARE(selected, typed);
}

// The prefix must begin an item of the combo without being a whole one, as the test needs a
// completion to dismiss and then to accept.
void GuiTest::keysAndWheelFollowOneRule_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("combo");
  QTest::addColumn<QString>("prefix");
  QTest::addColumn<QString>("enterMessage");  // the first failing read of the button
  const QString typed = "'abc' is not a valid floating point value.";
  // The bad text "abc" in this window is the first reading that fails. In the rows that expect ''
  // an empty field is read before it, so the message quotes nothing.
  QTest::newRow("rectangular design") << "btnDIMRET" << "edtBw" << "ComboBox4" << "1" << typed;
  QTest::newRow("T-section design") << "btnDIMTE" << "edtBw" << "ComboBox1" << "p" << typed;
  QTest::newRow("detailing") << "btnDETREC" << "edtBw" << "ComboBox1" << "I"
                             << "'' is not a valid floating point value.";
  QTest::newRow("T detailing") << "btnDETTE" << "edtBf" << "ComboBox1" << "I"
                               << "'' is not a valid floating point value.";
  QTest::newRow("crack width") << "Button2" << "edtmg1" << "ComboBox7" << "I"
                               << "'' is not a valid floating point value.";
  QTest::newRow("T crack width") << "Button3" << "edtBf" << "ComboBox7" << "I"
                                 << "'' is not a valid floating point value.";
  QTest::newRow("section characteristics")
      << "btnVERRET" << "edtfck" << "ComboBox1" << "S"
      << "'' is not a valid floating point value.";
}

void GuiTest::keysAndWheelFollowOneRule() {
  QFETCH(QString, opener);
  QFETCH(QString, field);
  QFETCH(QString, combo);
  QFETCH(QString, prefix);
  QFETCH(QString, enterMessage);
  RunWith<QuietHost> run;
  QVERIFY(QTest::qWaitForWindowActive(&run.window));
  // Collects what happened inside the dialog, so that the checks can run after it has closed. The
  // defaults stand for failure: if a widget is missing, the callback closes the dialog early and
  // the first check fails.
  struct Seen {
    bool openAfterEscInField = false, openAfterEscOnWindow = false;
    QString fieldAfterEsc;
    QStringList errorsAfterEnter;
    QString comboBeforeWheel, comboAfterWheel, modelAfterWheel;
    QString comboAfterFocusedWheel;
    bool focusedWheelPickedItem = false;
    bool dialogActive = false;
    QString completed, afterEscInCombo, modelAfterEscInCombo;
    QStringList errorsAfterEnterOnCompletion;
    QString afterEnterOnCompletion;
  } seen;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    auto* dialog = static_cast<FormDialog*>(top);
    dorva::Form& form = dialog->form();
    auto* edit = top->findChild<QLineEdit*>(field);
    auto* box = top->findChild<QComboBox*>(combo);
    if (!edit || !box) {
      top->close();
      return;
    }
    // Esc in a field, and on the window itself, closes nothing.
    edit->setFocus();
    QTest::keyClicks(edit, "abc");
    // Esc closes a plain QDialog by default, which would throw away everything typed, so both the
    // window and the text must survive it.
    QTest::keyClick(edit, Qt::Key_Escape);
    seen.openAfterEscInField = top->isVisible() && !form.closed();
    seen.fieldAfterEsc = edit->text();
    QTest::keyClick(top, Qt::Key_Escape);
    seen.openAfterEscOnWindow = top->isVisible() && !form.closed();

    // Enter in the field presses the window's calculation button.
    QTest::keyClick(edit, Qt::Key_Return);
    // The exact list is compared later: one message proves that Enter pressed the button once. It
    // is cleared afterwards, so that errors found at the end can come only from the keys in the
    // combo.
    seen.errorsAfterEnter = run.host.errors;
    run.host.errors.clear();

    // The wheel over a combo without the focus changes nothing.
    const dorva::Control* model = form.Find(combo.toStdString());
    seen.comboBeforeWheel = box->currentText();
    auto wheel = [&] {
      const QPointF at(box->width() / 2.0, box->height() / 2.0);
      // An angle of -120 is one notch of a common mouse wheel, turned towards the user, which
      // moves a combo to its next item. The event goes straight to the combo, so the result does
      // not depend on where the pointer is.
      QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &event);
    };
    wheel();
    seen.comboAfterWheel = box->currentText();
    seen.modelAfterWheel = QString::fromStdString(model->text());
    // With the focus, it picks an item (and runs the handler).
    // The main window's own activation may arrive late: the dialog takes it
    // back before the combo takes the focus.
    seen.dialogActive = Activate(top);
    box->setFocus();
    wheel();
    seen.comboAfterFocusedWheel = box->currentText();
    // The new text must be one of the items and be the same in the box and in the model, which
    // shows that the wheel's choice reached the form.
    for (const std::string& item : model->items()) {
      seen.focusedWheelPickedItem |= item == model->text() && box->currentText() ==
                                                                  QString::fromStdString(item);
    }

    // Esc dismisses a completion; Enter takes one without calculating.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, prefix);
    // Twice the same start, with two endings: the prefix replaces the whole text and is completed.
    // Esc then leaves just the prefix, in the box and in the model; Enter keeps the completed
    // text.
    seen.completed = box->currentText();
    QTest::keyClick(box, Qt::Key_Escape);
    seen.afterEscInCombo = box->currentText();
    seen.modelAfterEscInCombo = QString::fromStdString(model->text());
    box->lineEdit()->selectAll();
    QTest::keyClicks(box, prefix);
    QTest::keyClick(box, Qt::Key_Return);
    // Text and selection are joined by a bar, so one comparison covers both. The expected value
    // ends in the bar, meaning that Enter kept the completion and left nothing selected.
    seen.afterEnterOnCompletion = box->currentText() + "|" + box->lineEdit()->selectedText();
    seen.errorsAfterEnterOnCompletion = run.host.errors;
    QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(ButtonOf(&run.window, opener.toUtf8().constData()), Qt::LeftButton);

  QVERIFY(seen.openAfterEscInField);
  QCOMPARE(seen.fieldAfterEsc, QString("abc"));
  QVERIFY(seen.openAfterEscOnWindow);
  QCOMPARE(seen.errorsAfterEnter, QStringList{enterMessage});
  QCOMPARE(seen.comboAfterWheel, seen.comboBeforeWheel);
  QCOMPARE(seen.modelAfterWheel, seen.comboBeforeWheel);
  QVERIFY(seen.dialogActive);
  QVERIFY(seen.comboAfterFocusedWheel != seen.comboBeforeWheel);
  QVERIFY(seen.focusedWheelPickedItem);
  QVERIFY(seen.completed.size() > prefix.size());
  QCOMPARE(seen.afterEscInCombo, prefix);
  QCOMPARE(seen.modelAfterEscInCombo, prefix);
  QCOMPARE(seen.afterEnterOnCompletion, seen.completed + "|");
  QCOMPARE(seen.errorsAfterEnterOnCompletion, QStringList());
  QVERIFY(run.program.mainForm().Find("BitBtn1") != nullptr);
}

void GuiTest::localeChangeResetsSeparator() {
  dorva::NumberFormat format;
  // A mark that is not expected as a decimal separator, so the comparison can succeed only if the
  // watcher has overwritten it. The first comparison follows without any event, so creating the
  // watcher must already set the separator.
  format.separator = U'#';
  dorva::gui::LocaleWatcher watcher([&](char32_t s) { format.separator = s; });
  const QString symbol = QLocale::system().decimalPoint();
  // Works out the expected separator from the system's locale instead of fixing one, so the test
  // holds on any machine; an empty symbol counts as a point.
  const char32_t expected = symbol.isEmpty() ? U'.' : symbol.toUcs4().front();
  QCOMPARE(int(format.separator), int(expected));

  // Spoilt again, as otherwise the second comparison would pass on the value left by the first.
  format.separator = U'#';
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(int(format.separator), int(expected));
}

// The same drawing must show the same bars at any size and shape. The large rows are three times
// the small ones (110 by 160 and 330 by 480), and the area of 400 by 160 is far wider than the
// section, which would reveal stretching or clipping.
void GuiTest::sectionPicturesShowTheirBars_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<QSize>("size");
  QTest::addColumn<int>("top");
  QTest::addColumn<int>("bottom");
  QTest::newRow("rectangle") << int(PictureKind::RectSection) << QSize(110, 160) << 4 << 4;
  QTest::newRow("rectangle, large") << int(PictureKind::RectSection) << QSize(330, 480) << 4 << 4;
  QTest::newRow("rectangle, wide area") << int(PictureKind::RectSection) << QSize(400, 160) << 4 << 4;
  QTest::newRow("rectangle named") << int(PictureKind::RectSectionNamed) << QSize(170, 190) << 4 << 4;
  QTest::newRow("T") << int(PictureKind::TeeSection) << QSize(180, 170) << 5 << 3;
  QTest::newRow("T, large") << int(PictureKind::TeeSection) << QSize(540, 510) << 5 << 3;
  QTest::newRow("T named") << int(PictureKind::TeeSectionNamed) << QSize(230, 220) << 5 << 3;
}

void GuiTest::sectionPicturesShowTheirBars() {
  QFETCH(int, kind);
  QFETCH(QSize, size);
  QFETCH(int, top);
  QFETCH(int, bottom);
  QImage image(size, QImage::Format_ARGB32);
  // The image starts with undefined pixels, and any that happened to be reddish would be counted
  // as bars.
  image.fill(Qt::white);
  {
    // The painter lives in a block of its own so that it has finished with the image before the
    // pixels are counted.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    dorva::gui::PainterFor(PictureKind(kind))(p, QRectF(image.rect()));
  }
  const auto [seenTop, seenBottom] = CountBars(image);
  QCOMPARE(seenTop, top);
  QCOMPARE(seenBottom, bottom);
}

void GuiTest::screenshotsRenderTheWindows() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  Run run;
  const std::string mainPng = dir.filePath("main.png").toStdString();
  // The picture is written to a file and loaded again, so the result proves a readable image and
  // not merely a successful call. The folder is temporary and goes with the test.
  QVERIFY(dorva::gui::SaveScreenshot(run.program.mainForm(), mainPng));
  QImage main(QString::fromStdString(mainPng));
  QVERIFY(main.width() >= 820 && main.height() >= 560);
  // Taking the picture changed nothing in the model.
  QVERIFY(!run.program.mainForm().closed());

  dorva::TForm1 form(run.program);
  const std::string dialogPng = dir.filePath("dialog.png").toStdString();
  QVERIFY(dorva::gui::SaveScreenshot(form, dialogPng));
  QVERIFY(!QImage(QString::fromStdString(dialogPng)).isNull());
  QVERIFY(!form.closed());

  // A missing folder is reported by the returned value; the call neither creates the folder nor
  // throws.
  QVERIFY(!dorva::gui::SaveScreenshot(form, dir.filePath("no/such/folder/x.png").toStdString()));
}

void GuiTest::typingAtOnceGoesToTheFirstField_data() {
  QTest::addColumn<QString>("opener");
  QTest::addColumn<QString>("field");
  QTest::newRow("rectangular design") << "btnDIMRET" << "edtmg1";
  QTest::newRow("T design") << "btnDIMTE" << "edtBw";
  QTest::newRow("detailing") << "btnDETREC" << "edtBw";
  QTest::newRow("section, the type") << "btnVERRET" << "ComboBox2";
  QTest::newRow("crack width") << "Button2" << "edtmg1";
}

void GuiTest::typingAtOnceGoesToTheFirstField() {
  QFETCH(QString, opener);
  QFETCH(QString, field);
  RunWith<QuietHost> run;
  QVERIFY(QTest::qWaitForWindowActive(&run.window));
  QString typed;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    if (Activate(top)) {
      // No click first: the keys go wherever the window put the cursor.
      if (QWidget* focused = QApplication::focusWidget()) QTest::keyClicks(focused, "7");
      QWidget* target = top->findChild<QWidget*>(field);
      if (auto* combo = qobject_cast<QComboBox*>(target)) typed = combo->currentText();
      // Only one of the two casts succeeds, depending on whether the first field is a combo or an
      // edit. If neither does, or the dialog was not active, the text stays empty and the check
      // fails.
      if (auto* line = qobject_cast<QLineEdit*>(target)) typed = line->text();
    }
    QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(ButtonOf(&run.window, opener.toUtf8().constData()), Qt::LeftButton);
  // Only the end is compared, because the field may already hold a text of its own before the key
  // arrives.
  QVERIFY2(typed.endsWith('7'), qPrintable(field + " holds \"" + typed + "\""));
}

void GuiTest::closeButtonsShareOneIcon() {
  // Each window's cross drawn anew would stay in Qt's pixmap cache for the
  // whole session.
  QuietHost host;
  dorva::Program program(host);
  dorva::TForm1 first(program);
  dorva::TForm3 second(program);
  std::unique_ptr<FormDialog> a = dorva::gui::CreateView(first);
  std::unique_ptr<FormDialog> b = dorva::gui::CreateView(second);
  const QIcon iconA = a->findChild<QPushButton*>("BitBtn1")->icon();
  const QIcon iconB = b->findChild<QPushButton*>("BitBtn1")->icon();
  // Two null icons would have equal keys too, so this has to hold before the comparison below says
  // anything.
  QVERIFY(!iconA.isNull());
  // Copies of one QIcon share their cache key, while icons drawn separately get different ones,
  // even if they look the same.
  QCOMPARE(iconA.cacheKey(), iconB.cacheKey());
  first.Close();
  second.Close();
}

void GuiTest::hintsMarkTheFieldAndShowAtTheFoot() {
  QuietHost host;
  dorva::Program program(host);
  dorva::TForm1 form(program);
  std::unique_ptr<FormDialog> dialog = dorva::gui::CreateView(form);
  dialog->show();
  QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
  const QString notChosen = "γf,q não escolhido: tomado como 0";
  auto* gfq = dialog->findChild<QComboBox*>("ComboBox6");
  QVERIFY(gfq);
  // At once, a mark in the field itself with the hint as its tip; the foot
  // waits for results.
  QCOMPARE(gfq->toolTip(), notChosen);
  // The list is fetched once and used again near the end: the mark is expected to be shown and
  // hidden, not removed, so the same actions are asked each time.
  const QList<QAction*> marks = gfq->lineEdit()->actions();
  QVERIFY(std::any_of(marks.begin(), marks.end(), [](QAction* a) { return a->isVisible(); }));
  QCOMPARE(dialog->hintsText(), QString());

  for (auto [field, text] : {std::pair{&form.edtBw, "0,2"}, {&form.edtD, "0,45"},
                             {&form.edtH, "0,5"}, {&form.edtmg1, "20"}, {&form.edtmg2, "10"},
                             {&form.edtmq, "10"}, {&form.edtFCK, "25"}, {&form.edtGAMAC, "1,4"},
                             {&form.edtGAMAS, "1,15"}}) {
    form.EditText(*field, text);
  }
  // Two of the three load factors are picked and ComboBox6 is left, so exactly one hint remains
  // once there are results.
  form.Pick(form.ComboBox4, "1,4");
  form.Pick(form.ComboBox5, "1,4");
  form.Pick(form.ComboBox1, "0,5");
  form.Click(form.Button1);
  dialog->binding().Sync();
  QCOMPARE(dialog->hintsText(), "⚠ " + notChosen);

  // Picked after the calculation, γf,q makes its results stale: said at the
  // foot and beside γf,q, the results drawn grey until calculated again.
  auto* as = dialog->findChild<QLineEdit*>("edtASSIMPLES");
  QVERIFY(as);
  // Taken while the results are current, as the reference for the grey below and for the return to
  // normal after the next calculation.
  const QColor normal = as->palette().color(QPalette::Active, QPalette::Text);
  const QString stale = "⚠ Dados alterados depois do cálculo: os resultados são do cálculo "
                        "anterior (γf,q: vazio → 1,4)";
  form.Pick(form.ComboBox6, "1,4");
  dialog->binding().Sync();
  QCOMPARE(dialog->hintsText(), stale);
  // The tip is the same sentence without the sign and the space before it, which are two
  // characters in a QString.
  QCOMPARE(gfq->toolTip(), stale.mid(2));
  const QColor grey = as->palette().color(QPalette::Active, QPalette::Text);
  QCOMPARE(grey, as->palette().color(QPalette::Disabled, QPalette::Text));
  QVERIFY(grey != normal);
  // Only results turn grey. The field bw is an input and keeps the normal colour, even though its
  // window's results are stale.
  QCOMPARE(dialog->findChild<QLineEdit*>("edtBw")->palette().color(QPalette::Active,
                                                                    QPalette::Text),
           normal);

  // A new calculation takes in the changed factor, so the stale notice, the tip, the mark and the
  // grey must all disappear together.
  form.Click(form.Button1);
  dialog->binding().Sync();
  QCOMPARE(dialog->hintsText(), QString());
  QCOMPARE(gfq->toolTip(), QString());
  QVERIFY(std::none_of(marks.begin(), marks.end(), [](QAction* a) { return a->isVisible(); }));
  QCOMPARE(as->palette().color(QPalette::Active, QPalette::Text), normal);

  // One change causes two hints for the same field: the value is negative, and it differs from the
  // one calculated with. The tip joins them by a line break, the foot by a <br> with a warning
  // sign before each.
  form.EditText(form.edtBw, "-0,2");
  dialog->binding().Sync();
  const QString changed = "Dados alterados depois do cálculo: os resultados são do cálculo "
                          "anterior (bw: 0,2 → -0,2)";
  QCOMPARE(dialog->findChild<QLineEdit*>("edtBw")->toolTip(),
           QString::fromUtf8(dorva::kNegativeText) + "\n" + changed);
  QCOMPARE(dialog->hintsText(),
           "⚠ " + QString::fromUtf8(dorva::kNegativeText) + "<br>⚠ " + changed);
  QCOMPARE(host.errors, QStringList());
  form.Close();
}

void GuiTest::savedMemorialIsNoticedAtTheFoot() {
  struct SavingHost : QuietHost {
    QString path;
    // Answers in place of the save dialog, so no further modal window appears. The path is turned
    // into the encoding of file names, as the program takes it as bytes.
    std::optional<std::string> AskSavePath(const std::string&, const std::string&) override {
      return QFile::encodeName(path).toStdString();
    }
  };
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  RunWith<SavingHost> run;
  // Set before the memorial is asked for. The space in the name checks that it survives both the
  // saving and the notice, which shows the file name without its folder.
  run.host.path = dir.filePath("viga 1.pdf");
  QVERIFY(QTest::qWaitForWindowActive(&run.window));
  QString before, after;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    auto* dialog = qobject_cast<FormDialog*>(top);
    if (dialog) {
      // The opener used below leads to the rectangular design, so the form is known to be a TForm1
      // and can be filled through its own fields.
      auto& form = static_cast<dorva::TForm1&>(dialog->form());
      for (auto [field, text] : {std::pair{&form.edtBw, "0,2"}, {&form.edtD, "0,45"},
                                 {&form.edtH, "0,5"}, {&form.edtmg1, "20"},
                                 {&form.edtmg2, "10"}, {&form.edtmq, "10"},
                                 {&form.edtFCK, "25"}, {&form.edtGAMAC, "1,4"},
                                 {&form.edtGAMAS, "1,15"}}) {
        form.EditText(*field, text);
      }
      for (dorva::ComboBox* factor : {&form.ComboBox4, &form.ComboBox5, &form.ComboBox6}) {
        form.Pick(*factor, "1,4");
      }
      form.Pick(form.ComboBox1, "0,5");
      form.Click(form.Button1);
      dialog->binding().Sync();
      before = dialog->noticeText();
      // The click sits between the two readings, so the notice is shown to come from the saving
      // and not from the calculation before it.
      QTest::mouseClick(ButtonOf(top, "btnMemorial"), Qt::LeftButton);
      after = dialog->noticeText();
    }
    QTest::mouseClick(ButtonOf(top, "BitBtn1"), Qt::LeftButton);
  });
  QTest::mouseClick(ButtonOf(&run.window, "btnDIMRET"), Qt::LeftButton);
  QCOMPARE(run.host.errors, QStringList());
  QVERIFY(QFile::exists(run.host.path));
  QCOMPARE(before, QString());
  QCOMPARE(after, QString("Memorial salvo em <b>viga 1.pdf</b>"));
}

// Compares the texts each form declares it can write with the space its fields really have, at the
// fonts and style of the running platform. A new or longer text has to be declared by the form to
// be covered here.
void GuiTest::resultFieldsShowTheirWidestTexts() {
  QuietHost host;
  dorva::Program program(host);
  dorva::TForm1 rect(program);
  dorva::TForm2 tee(program);
  dorva::TForm3 detail(program);
  dorva::TForm6 crack(program);
  for (dorva::Form* form : std::initializer_list<dorva::Form*>{&rect, &tee, &detail, &crack}) {
    std::unique_ptr<FormDialog> dialog = dorva::gui::CreateView(*form);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const auto fields = form->TextsWritten();
    QVERIFY(!fields.empty());
    for (const dorva::Form::FieldTexts& field : fields) {
      auto* edit = qobject_cast<QLineEdit*>(dialog->binding().WidgetOf(*field.field));
      QVERIFY(edit);
      const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
      // For example, a field 80 pixels wide with a frame of 2 leaves 80 - 4 - 4 = 72 pixels; a
      // text of exactly 72 still fits, as the check allows equality.
      const int room = edit->width() - 2 * frame - 4;  // Qt's own 2 px each side
      for (const std::string& text : field.texts) {
        const int needs = QFontMetrics(edit->font()).horizontalAdvance(QString::fromStdString(text));
        QVERIFY2(room >= needs, qPrintable(QString("%1.%2: %3 px for \"%4\", %5 px of room")
                                               .arg(QString::fromStdString(form->className()),
                                                    edit->objectName())
                                               .arg(needs)
                                               .arg(QString::fromStdString(text))
                                               .arg(room)));
      }
    }
    form->Close();
  }
}

void GuiTest::standardDialogsSpeakTheLocalesLanguage() {
  // Read before the translation is installed, because a button takes its text when it is created.
  // The second reading therefore needs a new button box.
  const QString english = QDialogButtonBox(QDialogButtonBox::Save).button(QDialogButtonBox::Save)->text();
  QVERIFY(dorva::gui::InstallQtTranslations(*QCoreApplication::instance(),
                                            QLocale(QLocale::Portuguese, QLocale::Brazil)));
  // The installed translator is found as a child of the application. With no such child, value(0)
  // gives null instead of failing, and the next line reports it.
  auto* translator = QCoreApplication::instance()->findChildren<QTranslator*>().value(0);
  QVERIFY(translator);
  const QString portuguese =
      QDialogButtonBox(QDialogButtonBox::Save).button(QDialogButtonBox::Save)->text();
  // Taken out before the comparisons, since a failed one leaves the function at once and the
  // following tests would then run in Portuguese. It is removed from the application before it is
  // deleted.
  QCoreApplication::removeTranslator(translator);
  delete translator;
  // The ampersand that marks the shortcut letter varies with platform and language, so it is
  // dropped before comparing.
  QCOMPARE(QString(english).remove('&'), QString("Save"));
  QCOMPARE(QString(portuguese).remove('&'), QString("Salvar"));
  // A language Qt has no translation for leaves it in English.
  QVERIFY(!dorva::gui::InstallQtTranslations(*QCoreApplication::instance(),
                                             QLocale(QLocale::Zulu, QLocale::SouthAfrica)));
}

void GuiTest::unitsShowAsEngineersWriteThem() {
  QuietHost host;
  dorva::Program program(host);
  dorva::TForm5 form(program);
  std::unique_ptr<FormDialog> dialog = dorva::gui::CreateView(form);
  // The view alone changes the writing: "cm4" in the model is shown with a raised 4, and "Mr
  // (KN.m)" becomes rich text with a lowered r and a small k.
  QCOMPARE(dialog->findChild<QPushButton*>("btnI")->text(), QString("Inércias (cm⁴)"));
  QCOMPARE(dialog->findChild<QLabel*>("Label17")->text(), QString("M<sub>r</sub> (kN.m)"));
  // The window's own texts, which scenarios read, are as they were.
  QCOMPARE(form.btnI.text(), "Inércias (cm4)");
  QCOMPARE(form.Label17.text(), "Mr (KN.m)");
  form.Close();
}

// Supplies the main function, which creates the application and runs the test class. The generated
// file included below is needed because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_MAIN(GuiTest)
#include "gui_test.moc"
