// Data files in the Qt windows: the buttons at each window's foot with
// their keys, Ctrl+S and Ctrl+O through the real file dialogs (the question
// before a file is replaced included), the main window's menu, a file
// dropped on it, and the recent files kept from one run to the next.
#define QTEST_QPA_MOUSE_HANDLING
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

#include "app/program.h"
#include "app/unit4.h"
#include "gui/testing/modal.h"
#include "gui/binding.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"

using dorva::gui::MainWindow;
using dorva::gui::QtHost;
using dorva::gui::testing::Activate;
using dorva::gui::testing::kModalBoundMs;
using dorva::gui::testing::OnModal;

namespace {

// The Qt host with its error boxes recorded instead of shown.
class QuietHost : public QtHost {
 public:
  QuietHost() : QtHost("Dorva") {}
  void ShowError(const std::string& text) override { errors << QString::fromStdString(text); }
  QStringList errors;
};

struct Run {
  QuietHost host;
  dorva::Program program{host};
  MainWindow window{program.mainForm()};
  Run() {
    host.setMainWindow(&window);
    window.show();
    window.activateWindow();
  }
};

// Answers the file dialog that comes up above `below` with `path`; when a
// question comes up (a file of that name exists), answers it with `replace`
// and, when not replaced, cancels the file dialog. `answered` is set once
// the dialog has been answered.
void AnswerFileDialog(QObject& scope, QWidget* below, const QString& path, bool* answered,
                      bool replace = true) {
  *answered = false;
  OnModal(scope, below, [path, replace, answered](QWidget* top) {
    *answered = true;
    auto* dialog = qobject_cast<QFileDialog*>(top);
    if (!dialog) {
      QTest::qFail("the window on top is no file dialog", __FILE__, __LINE__);
      top->close();
      return;
    }
    dialog->selectFile(path);
    // Watched only while the dialog is answered.
    QObject questionScope;
    OnModal(questionScope, dialog, [replace](QWidget* box) {
      auto* question = qobject_cast<QMessageBox*>(box);
      if (!question) {
        box->close();
        return;
      }
      question->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    static_cast<QDialog*>(dialog)->accept();
    if (dialog->isVisible()) dialog->reject();
  });
}

// Closes a window when the checks on it end, however they end.
struct CloseAtEnd {
  QWidget* window;
  ~CloseAtEnd() { window->close(); }
};

QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

}  // namespace

class DataFileGuiTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonsSitBesideTheMemorial_data();
  void buttonsSitBesideTheMemorial();
  void ctrlSSavesAsksBeforeReplacingAndCtrlOOpens();
  void mainWindowMenuOpensAndNeverOffersADeadEntry();
  void aFileDroppedOnTheMainWindowOpensItsWindow();
  void recentFilesAreKeptFromOneRunToTheNext();
};

void DataFileGuiTest::buttonsSitBesideTheMemorial_data() {
  QTest::addColumn<QString>("opener");
  for (const char* opener :
       {"btnDIMRET", "btnDIMTE", "btnDETREC", "btnVERRET", "Button2", "Button3"}) {
    QTest::newRow(opener) << opener;
  }
}

void DataFileGuiTest::buttonsSitBesideTheMemorial() {
  QFETCH(QString, opener);
  Run run;
  bool looked = false;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    looked = true;
    const CloseAtEnd closing{top};
    auto* open = top->findChild<QPushButton*>("btnAbrirDados");
    auto* save = top->findChild<QPushButton*>("btnSalvarDados");
    auto* memorial = top->findChild<QPushButton*>("btnMemorial");
    QVERIFY(open && save && memorial);
    QCOMPARE(open->text(), QStringLiteral("Abrir dados"));
    QCOMPARE(save->text(), QStringLiteral("Salvar dados"));
    // In one row, left to right, just before the memorial.
    QCOMPARE(open->parentWidget(), memorial->parentWidget());
    QCOMPARE(save->parentWidget(), memorial->parentWidget());
    QVERIFY(open->geometry().right() < save->geometry().left());
    QVERIFY(save->geometry().right() < memorial->geometry().left());
    QCOMPARE(open->geometry().center().y(), memorial->geometry().center().y());
    QVERIFY(open->isVisible() && open->isEnabled() && save->isVisible() && save->isEnabled());
    QCOMPARE(open->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(save->shortcut(), QKeySequence(QKeySequence::Save));
    QVERIFY(save->toolTip().contains("Ctrl+S"));
    QVERIFY(open->toolTip().contains("Ctrl+O"));
    // Tab goes through them on the way to the memorial.
    QCOMPARE(open->nextInFocusChain(), save);
    QCOMPARE(save->nextInFocusChain(), memorial);
  });
  QTest::mouseClick(run.window.findChild<QPushButton*>(opener), Qt::LeftButton);
  QVERIFY(looked);
}

void DataFileGuiTest::ctrlSSavesAsksBeforeReplacingAndCtrlOOpens() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString path = dir.filePath("viga.dorva");
  Run run;
  QString firstSave, notReplaced, replaced, opened;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    const CloseAtEnd closing{top};
    auto* bw = top->findChild<QLineEdit*>("edtBw");
    // The key presses its button visibly: the click, and so the dialog,
    // come a moment later.
    bool answered = false;
    auto key = [top, &answered](Qt::Key k) {
      QVERIFY(Activate(top));
      QTest::keyClick(top, k, Qt::ControlModifier);
      QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 5000));
    };
    QTest::keyClicks(bw, "0,2");
    // Typed without ".dorva": the dialog adds it.
    AnswerFileDialog(scope, top, dir.filePath("viga"), &answered);
    key(Qt::Key_S);
    firstSave = Read(path);
    // The file is there now: asked, and not replaced when told not to.
    bw->clear();
    QTest::keyClicks(bw, "0,3");
    AnswerFileDialog(scope, top, path, &answered, false);
    key(Qt::Key_S);
    notReplaced = Read(path);
    AnswerFileDialog(scope, top, path, &answered, true);
    key(Qt::Key_S);
    replaced = Read(path);
    bw->clear();
    QTest::keyClicks(bw, "9");
    AnswerFileDialog(scope, top, path, &answered);
    key(Qt::Key_O);
    opened = bw->text();
  });
  QTest::mouseClick(run.window.findChild<QPushButton*>("btnDIMTE"), Qt::LeftButton);
  QVERIFY2(firstSave.startsWith("DORVA dados 1 TForm2"), qPrintable(firstSave));
  QVERIFY(firstSave.contains("set edtBw \"0,2\"\n"));
  QCOMPARE(notReplaced, firstSave);
  QVERIFY(replaced.contains("set edtBw \"0,3\"\n"));
  QCOMPARE(opened, QStringLiteral("0,3"));
  QVERIFY(run.host.errors.isEmpty());
  // Saved and opened: the newest recent file.
  QCOMPARE(run.host.RecentFiles(),
           std::vector<std::string>{QFile::encodeName(path).toStdString()});
}

void DataFileGuiTest::mainWindowMenuOpensAndNeverOffersADeadEntry() {
  Run run;
  dorva::gui::Binding& b = run.window.binding();
  QCOMPARE(b.ActionOf("Abrir1")->shortcut(), QKeySequence(QKeySequence::Open));
  QAction* salvar = b.ActionOf("Salvar1");
  QVERIFY(!salvar->isEnabled());
  QVERIFY(salvar->toolTip().contains("Salvar dados"));
  QVERIFY(run.window.findChild<QMenu*>("Arquivo2Menu")->toolTipsVisible());
  QAction* recent = b.ActionOf("Recentes1");
  QVERIFY(!recent->isEnabled());
  // A file saved in a window comes up under "Arquivos recentes" once the
  // window has closed.
  QTemporaryDir dir;
  const QString path = dir.filePath("t.dorva");
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    const CloseAtEnd closing{top};
    bool answered = false;
    AnswerFileDialog(scope, top, path, &answered);
    QVERIFY(Activate(top));
    QTest::keyClick(top, Qt::Key_S, Qt::ControlModifier);
    QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 5000));
  });
  QTest::mouseClick(run.window.findChild<QPushButton*>("btnDIMRET"), Qt::LeftButton);
  QVERIFY(recent->isEnabled());
  QAction* first = b.ActionOf("Recente1");
  QVERIFY(first->isVisible());
  QCOMPARE(first->text(), QStringLiteral("&1 t.dorva"));
  QCOMPARE(first->toolTip(), path);
  QVERIFY(!b.ActionOf("Recente2")->isVisible());
}

void DataFileGuiTest::aFileDroppedOnTheMainWindowOpensItsWindow() {
  QTemporaryDir dir;
  const QString path = dir.filePath("solta.dorva");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("DORVA dados 1 TForm6\nseparador \",\"\nset edtBw \"0,25\"\n"
             "pick ComboBox7 \"II-  Moderada\"\n");
  file.close();
  Run run;
  QString shown, bw, combo;
  QObject scope;
  OnModal(scope, &run.window, [&](QWidget* top) {
    shown = top->windowTitle();
    bw = top->findChild<QLineEdit*>("edtBw")->text();
    combo = top->findChild<QComboBox*>("ComboBox7")->currentText();
    top->close();
  });
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = run.window.rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&run.window, &enter);
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&run.window, &drop);
  QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
  QCOMPARE(shown, QStringLiteral("Dorva - ELS Verificação Abertura de Fissura"));
  QCOMPARE(bw, QStringLiteral("0,25"));
  QCOMPARE(combo, QStringLiteral("II-  Moderada"));
  QVERIFY(run.host.errors.isEmpty());
}

void DataFileGuiTest::recentFilesAreKeptFromOneRunToTheNext() {
  QTemporaryDir dir;
  const QString settings = dir.filePath("dorva.conf");
  const std::vector<std::string> files = {"/home/ana/V1.dorva", "/home/ana/obra ç/V2.dorva"};
  {
    QtHost first("Dorva");
    first.KeepRecentFilesIn(settings);
    QVERIFY(first.RecentFiles().empty());
    first.SetRecentFiles(files);
  }
  QVERIFY(QFile::exists(settings));
  QtHost next("Dorva");
  next.KeepRecentFilesIn(settings);
  QCOMPARE(next.RecentFiles(), files);
  // Without a settings file, the list lives as long as the host.
  QtHost alone("Dorva");
  QVERIFY(alone.RecentFiles().empty());
}

QTEST_MAIN(DataFileGuiTest)
#include "data_file_gui_test.moc"
