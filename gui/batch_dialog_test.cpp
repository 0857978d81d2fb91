// "Processar planilha de vigas…" as a person uses it: the menu entry opens
// the dialog, a table runs behind the progress dialog and its summary
// shows, a cancelled run writes nothing, and a table that cannot be read
// says why in a box.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <fstream>
#include <sstream>

#include "app/program.h"
#include "app/unit4.h"
#include "batch/testing/random_beams.h"
#include "common/errors.h"
#include "gui/batch_dialog.h"
#include "gui/binding.h"
#include "gui/manual.h"
#include "gui/main_window.h"
#include "gui/qt_host.h"
#include "gui/screenshot.h"
#include "gui/testing/modal.h"

using dorva::gui::BatchDialog;
namespace batch = dorva::batch;

namespace {

void Write(const QString& path, const std::string& text) {
  // The stream is a temporary, closed at the end of the statement, so the file is complete when
  // the dialog reads it. Binary mode keeps the line ends as given.
  std::ofstream(path.toStdString(), std::ios::binary) << text;
}
std::string Read(const QString& path) {
  std::ifstream in(path.toStdString(), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

class BatchDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // The test runner calls each private slot as a test of its own, so every test builds its own
  // dialog and folder.
  void menuEntryOpensTheDialog();
  void tableRunsAndItsSummaryShows();
  void cancelledRunWritesNothing();
  void unreadableTableSaysWhyAndWritesNothing();
  void f1OpensTheChapterOnTables();
};

void BatchDialogTest::menuEntryOpensTheDialog() {
  dorva::gui::QtHost host{dorva::ApplicationTitle("dorva")};
  dorva::Program program(host);
  dorva::gui::MainWindow window(program.mainForm());
  window.show();
  QObject scope;
  bool opened = false;
  // Set up before the entry is triggered, because trigger() does not return while the dialog is
  // open. Closing the window here is what lets the test go on; `opened` stays false if another
  // kind of window came up.
  dorva::gui::testing::OnModal(scope, nullptr, [&opened](QWidget* top) {
    opened = qobject_cast<BatchDialog*>(top) != nullptr;
    top->close();
  });
  QAction* entry = window.binding().ActionOf(program.mainForm().Planilha1);
  QVERIFY(entry);
  QCOMPARE(entry->text(), QStringLiteral("Processar planilha de vigas…"));
  QVERIFY(entry->isEnabled());
  entry->trigger();
  QVERIFY(opened);
}

void BatchDialogTest::tableRunsAndItsSummaryShows() {
  QTemporaryDir dir;
  const QString in = dir.filePath("vigas.csv");
  Write(in, batch::samples::RandomTable(3, 40, batch::Dialect::Semicolon));
  BatchDialog dialog;
  dialog.show();
  // setText does not emit editingFinished, so the other names are still empty when Process starts.
  // The names checked below thus show that Process fills them itself.
  dialog.input()->setText(in);
  dialog.withMemorial()->setChecked(true);
  dialog.Process();
  QVERIFY(dialog.report().has_value());
  const batch::RunReport& report = *dialog.report();
  // Random beams may include some that cannot be computed, so both outcomes that write files are
  // accepted.
  QVERIFY(report.outcome == batch::Outcome::AllComputed ||
          report.outcome == batch::Outcome::SomeFailed);
  QCOMPARE(report.beams, 40L);
  // The names beside the table's, both written.
  QCOMPARE(dialog.output()->text(), dir.filePath("vigas-resultados.csv"));
  QVERIFY(Read(dialog.output()->text()).size() > 1000);
  // rfind from position 0 matches only at the start, so this checks that the file begins as a PDF
  // does.
  QVERIFY(Read(dir.filePath("vigas-memorial.pdf")).rfind("%PDF", 0) == 0);
  // The summary: a row per beam.
  auto* table = dialog.findChild<QTableView*>();
  QVERIFY(table);
  QCOMPARE(table->model()->rowCount(), 40);
  // Column 1 holds the beam's name; the first row must be the table's first beam.
  QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("V1"));
  // With the variable set, a picture of the dialog is saved in the folder it names, for a person
  // to look at.
  if (qEnvironmentVariableIsSet("DORVA_LOOK")) {
    QTest::qWait(100);
    dialog.grab().save(qEnvironmentVariable("DORVA_LOOK") + "/batch_dialog.png");
  }
}

void BatchDialogTest::cancelledRunWritesNothing() {
  QTemporaryDir dir;
  const QString in = dir.filePath("vigas.csv");
  const QString out = dir.filePath("resultados.csv");
  // Long enough for the run to be still going when the button is clicked; a table of a few beams
  // could end before the cancel.
  Write(in, batch::samples::RandomTable(4, 40000, batch::Dialect::Comma));
  // The file does two things: its presence makes Process ask about replacing it, and its unchanged
  // text shows afterwards that the cancelled run did not touch it.
  Write(out, "earlier\n");
  BatchDialog dialog;
  dialog.show();
  dialog.input()->setText(in);
  dialog.output()->setText(out);
  QObject scope;
  // The replace question first, then "Cancelar" on the progress dialog once
  // it shows.
  dorva::gui::testing::OnModal(scope, &dialog, [&](QWidget* top) {
    auto* box = qobject_cast<QMessageBox*>(top);
    QVERIFY(box);
    box->button(QMessageBox::Yes)->click();
  });
  // Process blocks this method, but its event loops still serve timers, so the click can come from
  // one. progress() is null until the run starts, hence the test in each round.
  auto* poll = new QTimer(&scope);
  poll->setInterval(5);
  connect(poll, &QTimer::timeout, &scope, [&dialog, poll] {
    QProgressDialog* p = dialog.progress();
    if (!p || !p->isVisible()) return;
    // Stopped before the click, so that a later round does not click again while the run is
    // winding down.
    poll->stop();
    // As a person does: the dialog's "Cancelar" button.
    for (QPushButton* b : p->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("Cancelar")) b->click();
    }
  });
  poll->start();
  dialog.Process();
  QVERIFY(dialog.report().has_value());
  QCOMPARE(static_cast<int>(dialog.report()->outcome), static_cast<int>(batch::Outcome::Cancelled));
  QCOMPARE(Read(out), std::string("earlier\n"));
  // Just the table and the earlier results remain. Hidden files are counted as well, so a
  // temporary file left behind would make three.
  QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

void BatchDialogTest::unreadableTableSaysWhyAndWritesNothing() {
  QTemporaryDir dir;
  const QString in = dir.filePath("vigas.csv");
  // Two columns are known and the third, "largura", is not: this is the "linha 1, coluna 3" looked
  // for in the message. There are no beams, as the header alone must stop the run.
  Write(in, "nome;secao;largura\n");
  BatchDialog dialog;
  dialog.show();
  dialog.input()->setText(in);
  QObject scope;
  QString said;
  // The progress dialog may show first: only the message box is answered.
  auto* poll = new QTimer(&scope);
  poll->setInterval(5);
  connect(poll, &QTimer::timeout, &scope, [&said, poll] {
    // The cast gives null for the progress dialog, so the timer passes over it and waits for the
    // box.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    poll->stop();
    // The text is copied before closing, as the box belongs to ShowOutcome and is gone once
    // Process returns.
    said = box->text();
    box->close();
  });
  poll->start();
  // A box nobody answered is closed after the bound, and the test fails.
  QTimer::singleShot(dorva::gui::testing::kModalBoundMs, &scope, [] {
    if (QWidget* open = QApplication::activeModalWidget()) {
      QTest::qFail("modal window left open", __FILE__, __LINE__);
      open->close();
    }
  });
  dialog.Process();
  QVERIFY(dialog.report()->outcome == batch::Outcome::Unreadable);
  QVERIFY2(said.contains(QStringLiteral("linha 1, coluna 3: nome de coluna desconhecido")),
           qPrintable(said));
  // SuggestNames has filled this name although nobody typed it, so the check looks at a real path
  // where results would have been written.
  QVERIFY(!QFileInfo::exists(dialog.output()->text()));
}

void BatchDialogTest::f1OpensTheChapterOnTables() {
  BatchDialog dialog;
  dialog.show();
  // A shortcut works only in the active window, so the dialog must be active before the key is
  // sent.
  QVERIFY(dorva::gui::testing::Activate(&dialog));
  // The key goes to a field, as when a person is typing there; the dialog's shortcut must still
  // catch it.
  QTest::keyClick(dialog.input(), Qt::Key_F1);
  QWidget* manual = dorva::gui::ManualWindowOf(dialog);
  QVERIFY(manual);
  auto* browser = manual->findChild<QTextBrowser*>();
  QVERIFY(browser);
  // The page itself is checked, not just that some manual opened: the dialog must lead to its own
  // chapter.
  QCOMPARE(browser->source().fileName(), QStringLiteral("lote.html"));
  QVERIFY(browser->toPlainText().contains(QStringLiteral("Uma planilha de vigas")));
  if (qEnvironmentVariableIsSet("DORVA_LOOK")) {
    QTest::qWait(100);
    manual->grab().save(qEnvironmentVariable("DORVA_LOOK") + "/batch_manual.png");
  }
}

// Creates the QApplication that the widgets need, then runs the tests.
QTEST_MAIN(BatchDialogTest)
#include "batch_dialog_test.moc"
