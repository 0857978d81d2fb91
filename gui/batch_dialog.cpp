/*
 * Runs a table of beams from a dialog and shows what came of it. Process checks the names, then
 * hands the work to a thread while a local event loop keeps the window alive; the two threads
 * share two atomic flags and a report that the GUI thread reads only after the join. Progress and
 * the end of the run come back as queued calls, because widgets may be touched in the GUI thread
 * only. The report then passes to ShowOutcome, which fills the message and the table, and ranOut
 * finally sets the buttons that open the files.
 */
#include "gui/batch_dialog.h"

#include <atomic>
#include <thread>

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include "common/file_write.h"
#include "gui/batch_pdf.h"
#include "gui/manual.h"

namespace dorva::gui {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
// Encoded as the system encodes file names, not as UTF-8 text, because the result is used to open
// files; Q above is for text.
std::string Path(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Whether two names are the same file: the same file once both exist, else
// the same name.
bool Same(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  // The canonical path resolves symbolic links and "..", so a link to the table counts as the
  // table itself. It is empty for a file that does not exist, hence the comparison of absolute
  // names otherwise.
  if (fa.exists() && fb.exists()) return fa.canonicalFilePath() == fb.canonicalFilePath();
  return fa.absoluteFilePath() == fb.absoluteFilePath();
}

}  // namespace

// The summary of a run: one row per beam.
class BatchDialog::SummaryModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // The reset tells the view to drop its old indexes and count the rows again; changing rows_
  // outside of it would leave the view with rows that are gone.
  void Set(std::vector<batch::SummaryRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }
  int rowCount(const QModelIndex& parent) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  // The 10 here, the names in headerData and the cells in data go together: a new column needs all
  // of them changed, in the same order. A valid parent has no children, as in any flat table.
  int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 10; }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    static const char* const names[] = {"Linha",    "Viga",  "Seção",         "Estado",
                                        "Falha",    "Armadura", "d (m)", "Veredito de d",
                                        "wk (mm)",  "Fissuração"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= 10) {
      return {};
    }
    return QString::fromUtf8(names[section]);
  }
  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
    const batch::SummaryRow& r = rows_[static_cast<std::size_t>(index.row())];
    // The whole row of a failed beam is written in dark red, since the test looks at the row's
    // status and not at the column.
    if (role == Qt::ForegroundRole && r.status == batch::kFailed) return QColor(0x8a, 0x1c, 0x12);
    // The tip repeats the cell's text, so a cell too narrow for its text can still be read in
    // full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const std::string* cells[] = {&r.line,  &r.name,  &r.section,      &r.status,
                                  &r.failure, &r.steel, &r.depth, &r.depthVerdict,
                                  &r.wk,    &r.crackVerdict};
    return Q(*cells[index.column()]);
  }

 private:
  std::vector<batch::SummaryRow> rows_;
};

// The widgets are created without a parent; the layouts give them to the dialog, which then
// deletes them.
BatchDialog::BatchDialog(QWidget* parent)
    : QDialog(parent),
      input_(new QLineEdit),
      output_(new QLineEdit),
      withMemorial_(new QCheckBox(QStringLiteral("Memorial em PDF:"))),
      memorial_(new QLineEdit),
      process_(new QPushButton(QStringLiteral("Pro&cessar"))),
      outcome_(new QLabel),
      table_(new QTableView),
      model_(new SummaryModel(this)) {
  setWindowTitle(QStringLiteral("DORVA - Processar planilha de vigas"));
  auto* layout = new QVBoxLayout(this);
  auto* intro = new QLabel(QStringLiteral(
      "Cada viga da planilha passa pelas janelas como numa digitação: dimensionamento, "
      "detalhamento e verificação da abertura de fissuras. O formato da planilha está no "
      "manual (F1)."));
  intro->setWordWrap(true);
  layout->addWidget(intro);

  auto* grid = new QGridLayout;
  // One line of the form: label, field and a button that calls the given member. The label is any
  // widget, so the check box of the memorial can stand in its place.
  const auto row = [&](int at, QWidget* label, QLineEdit* field, void (BatchDialog::*choose)()) {
    auto* button = new QPushButton(QStringLiteral("Escolher…"));
    grid->addWidget(label, at, 0);
    grid->addWidget(field, at, 1);
    grid->addWidget(button, at, 2);
    connect(button, &QPushButton::clicked, this, choose);
  };
  auto* inputLabel = new QLabel(QStringLiteral("&Planilha (CSV):"));
  inputLabel->setBuddy(input_);
  auto* outputLabel = new QLabel(QStringLiteral("&Resultados (CSV):"));
  outputLabel->setBuddy(output_);
  row(0, inputLabel, input_, &BatchDialog::ChooseInput);
  row(1, outputLabel, output_, &BatchDialog::ChooseOutput);
  row(2, withMemorial_, memorial_, &BatchDialog::ChooseMemorial);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  // Matches the check box, which starts unticked; from then on its toggled signal keeps the field
  // in step.
  memorial_->setEnabled(false);
  connect(withMemorial_, &QCheckBox::toggled, memorial_, &QLineEdit::setEnabled);
  // Emitted when typing ends with Return or the field loses focus, but not by setText. That is why
  // ChooseInput and Process call SuggestNames themselves.
  connect(input_, &QLineEdit::editingFinished, this, &BatchDialog::SuggestNames);

  outcome_->setWordWrap(true);
  outcome_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(outcome_);
  table_->setModel(model_);
  table_->verticalHeader()->hide();
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->horizontalHeader()->setStretchLastSection(true);
  // Widths from the first rows only: a table of a hundred thousand beams
  // shows at once.
  table_->horizontalHeader()->setResizeContentsPrecision(200);
  // One fixed height for all rows saves measuring the contents of each, which counts with very
  // long tables.
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table_->setMinimumHeight(200);
  layout->addWidget(table_, 1);

  auto* buttons = new QDialogButtonBox;
  // The box's accepted signal is not connected, so pressing this button starts the run and leaves
  // the dialog open for the summary.
  buttons->addButton(process_, QDialogButtonBox::AcceptRole);
  auto* openResults = buttons->addButton(QStringLiteral("Abrir &resultados"),
                                         QDialogButtonBox::ActionRole);
  auto* openMemorial = buttons->addButton(QStringLiteral("Abrir &memorial"),
                                          QDialogButtonBox::ActionRole);
  auto* close = buttons->addButton(QStringLiteral("&Fechar"), QDialogButtonBox::RejectRole);
  openResults->setEnabled(false);
  openMemorial->setEnabled(false);
  layout->addWidget(buttons);
  process_->setDefault(true);
  connect(process_, &QPushButton::clicked, this, &BatchDialog::Process);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(openResults, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(output_->text()));
  });
  connect(openMemorial, &QPushButton::clicked, this, [this] {
    QDesktopServices::openUrl(QUrl::fromLocalFile(Q(WithPdfSuffix(Path(memorial_->text())))));
  });
  // The two buttons are known only to this constructor, so their state is set here, from the
  // dialog's own signal. Only the two outcomes that leave files behind enable them; after a
  // cancelled or failed run they go back to disabled.
  connect(this, &BatchDialog::ranOut, this, [this, openResults, openMemorial] {
    const bool written = report_ && (report_->outcome == batch::Outcome::AllComputed ||
                                     report_->outcome == batch::Outcome::SomeFailed);
    openResults->setEnabled(written);
    openMemorial->setEnabled(written && withMemorial_->isChecked());
  });
  // F1: the manual's chapter on tables of beams.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(help, &QShortcut::activated, this, [this] { ShowManual(*this, ManualPage("lote")); });
  resize(900, 560);
}

BatchDialog::~BatchDialog() = default;

void BatchDialog::ChooseInput() {
  // Starts from the table chosen before, if there is one. An empty answer below means the person
  // gave up, and the fields stay as they were.
  const QString start = input_->text().isEmpty() ? QDir::homePath() : input_->text();
  const QString path = QFileDialog::getOpenFileName(
      this, QStringLiteral("Planilha de vigas"), start,
      QStringLiteral("Planilhas CSV (*.csv);;Todos os arquivos (*)"));
  if (path.isEmpty()) return;
  input_->setText(path);
  SuggestNames();
}

void BatchDialog::ChooseOutput() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Resultados"), output_->text(), QStringLiteral("Planilhas CSV (*.csv)"),
      nullptr, QFileDialog::DontConfirmOverwrite);
  if (!path.isEmpty()) output_->setText(path);
}

void BatchDialog::ChooseMemorial() {
  const QString path = QFileDialog::getSaveFileName(
      this, QStringLiteral("Memorial"), memorial_->text(), QStringLiteral("Documento PDF (*.pdf)"),
      nullptr, QFileDialog::DontConfirmOverwrite);
  if (path.isEmpty()) return;
  memorial_->setText(path);
  // Choosing a name implies wanting the memorial; ticking the box also enables its field.
  withMemorial_->setChecked(true);
}

void BatchDialog::SuggestNames() {
  const QFileInfo in(input_->text());
  if (input_->text().isEmpty()) return;
  // Only the last suffix is dropped: "vigas.csv" gives "vigas-resultados.csv" and
  // "vigas-memorial.pdf", and "obra.v2.csv" keeps "obra.v2". A field that already holds a name is
  // left alone.
  const QString base = in.dir().filePath(in.completeBaseName());
  if (output_->text().isEmpty()) output_->setText(base + QStringLiteral("-resultados.csv"));
  if (memorial_->text().isEmpty()) memorial_->setText(base + QStringLiteral("-memorial.pdf"));
}

bool BatchDialog::Confirmed(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  // The default is No, so pressing Return without reading does not replace the file.
  return QMessageBox::question(this, windowTitle(),
                               QStringLiteral("%1 já existe. Substituir?").arg(path),
                               QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::No) == QMessageBox::Yes;
}

void BatchDialog::Process() {
  // The names may still be empty when the table's name was set by code, so they are filled before
  // the checks.
  SuggestNames();
  const QString in = input_->text();
  const QString out = output_->text();
  const bool memorial = withMemorial_->isChecked();
  // The checks, the question and the writing all use the name with its suffix, so they speak of
  // the same file even when the field lacks ".pdf".
  const QString pdf = Q(WithPdfSuffix(Path(memorial_->text())));
  const auto refuse = [this](const QString& why) {
    QMessageBox::warning(this, windowTitle(), why);
  };
  if (in.isEmpty()) return refuse(QStringLiteral("Escolha a planilha de vigas."));
  if (!QFileInfo(in).isFile()) {
    return refuse(QStringLiteral("%1 não é um arquivo que se possa ler.").arg(in));
  }
  if (out.isEmpty()) return refuse(QStringLiteral("Escolha onde gravar os resultados."));
  // Checked before anything is opened, because writing the results over the table would destroy
  // the input of the run.
  if (Same(out, in) || (memorial && Same(pdf, in))) {
    return refuse(QStringLiteral("Os resultados não podem ser gravados sobre a própria planilha."));
  }
  if (memorial && Same(pdf, out)) {
    return refuse(QStringLiteral("Os resultados e o memorial precisam de nomes diferentes."));
  }
  // A single No ends here: no thread starts, ranOut is not emitted and the earlier report stays.
  // The memorial is asked about only after a Yes for the results.
  if (!Confirmed(out) || (memorial && !Confirmed(pdf))) return;

  // These flags and the other locals are used by the thread through references, so this method
  // must not leave before the join below.
  std::atomic<bool> cancel{false};
  std::atomic<bool> done{false};
  QProgressDialog progress(QStringLiteral("Processando as vigas…"), QStringLiteral("Cancelar"), 0,
                           1000, this);
  progress.setWindowTitle(windowTitle());
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // Reaching 1000 is not yet the end of the run, so the dialog must not close or reset by itself;
  // it is closed after the join.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  progress.setValue(0);
  progress.show();
  progress_ = &progress;
  QEventLoop loop;
  connect(&progress, &QProgressDialog::canceled, &loop, [&cancel, &progress] {
    // Only raises the flag that the run was given; the method goes on waiting until the thread has
    // ended.
    cancel = true;
    progress.setLabelText(QStringLiteral("Cancelando…"));
  });

  batch::RunReport report;
  const std::string inPath = Path(in);
  const std::string outPath = Path(out);
  const std::string pdfPath = Path(pdf);
  std::thread runner([&] {
    batch::RunOptions options;
    options.keepSummary = true;
    options.cancel = &cancel;
    options.progress = [&progress](long beams, double share) {
      // Called from the running thread, so the update is queued to the thread of the progress
      // dialog. The numbers are copied, as the call returns before they are used; a share of 0.25
      // sets the bar to 250 of 1000.
      QMetaObject::invokeMethod(
          &progress,
          [&progress, beams, share] {
            progress.setValue(static_cast<int>(share * 1000));
            // Updates still in the queue after a cancel must not write over the "Cancelando…"
            // text.
            if (!progress.wasCanceled()) {
              progress.setLabelText(QStringLiteral("Processando as vigas… %1").arg(beams));
            }
          },
          Qt::QueuedConnection);
    };
    std::optional<BatchMemorialPdf> sink;
    if (memorial) {
      sink.emplace();
      // The memorial is opened before the table is run. If that fails, the sink is dropped, the
      // report says why, and the test below skips the run, so no results are written either.
      if (WriteResult r = sink->Open(pdfPath); !r) {
        report.outcome = batch::Outcome::NotWritten;
        report.message = MemorialNotWrittenText(r.failure);
        sink.reset();
      }
    }
    if (!memorial || sink) {
      report = batch::RunTableFile(inPath, outPath, sink ? &*sink : nullptr, options);
    }
    // Destroyed before the end is announced, so the sink's work is over by the time the GUI thread
    // goes on.
    sink.reset();
    // Set before the quit is posted. If the thread ends before the test below, the loop is never
    // entered; if it ends after, the queued quit waits in the loop's events and stops it. A direct
    // quit() before exec() would be lost.
    done = true;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  });
  if (!done) loop.exec();
  // After the join the thread no longer touches the report, so it can be moved without a lock.
  runner.join();
  // Cleared because the dialog is a local of this method and progress() must not hand out a
  // dangling pointer.
  progress_ = nullptr;
  progress.close();
  report_ = std::move(report);
  ShowOutcome();
  // Comes last, since the slot connected in the constructor reads report_.
  emit ranOut();
}

void BatchDialog::ShowOutcome() {
  // Needs a report: Process stores one just before calling this.
  const batch::RunReport& r = *report_;
  using batch::Outcome;
  switch (r.outcome) {
    case Outcome::AllComputed:
    case Outcome::SomeFailed: {
      QString text = QString::fromStdString(batch::CountsText(r.beams, r.failed)) +
                     QStringLiteral(".\nResultados salvos em %1").arg(output_->text());
      if (withMemorial_->isChecked()) {
        text += QStringLiteral("\nMemorial salvo em %1").arg(Q(WithPdfSuffix(Path(memorial_->text()))));
      }
      outcome_->setText(text);
      model_->Set(r.summary);
      table_->resizeColumnsToContents();
      // A long failure is read in full in its tip.
      const int widest = fontMetrics().horizontalAdvance(QString(48, QLatin1Char('n')));
      if (table_->columnWidth(4) > widest) table_->setColumnWidth(4, widest);
      break;
    }
    case Outcome::Cancelled:
      outcome_->setText(QStringLiteral("Processamento cancelado: nada foi gravado."));
      // Empties the table, so the rows of an earlier run do not stand beside the message of this
      // one.
      model_->Set({});
      break;
    case Outcome::Unreadable:
    case Outcome::NotWritten: {
      // An unreadable table's message tells only the cause, so the file's name is put before it;
      // the other message is a sentence that lacks just its full stop.
      const QString why = r.outcome == Outcome::Unreadable
                              ? QStringLiteral("A planilha %1 não pôde ser lida: %2.")
                                    .arg(input_->text(), Q(r.message))
                              : Q(r.message) + QStringLiteral(".");
      outcome_->setText(why + QStringLiteral(" Nada foi gravado."));
      model_->Set({});
      QMessageBox box(QMessageBox::Critical, windowTitle(), why, QMessageBox::Ok, this);
      // As plain text, so that a file name or message with "<" in it is shown as written and not
      // taken for markup.
      box.setTextFormat(Qt::PlainText);
      box.exec();
      break;
    }
  }
}

void ProcessBeamTable(QWidget* parent) {
  // Lives on the stack: exec() returns when the dialog is closed, and its fields and summary go
  // with it.
  BatchDialog dialog(parent);
  dialog.exec();
}

}  // namespace dorva::gui
