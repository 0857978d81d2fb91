// "Arquivo > Processar planilha de vigas…": a table of beams run from the
// program. The dialog asks for the table, the file of results and, when
// wanted, the memorial PDF; "Processar" runs the table (batch/batch.h) on
// a thread of its own behind a progress dialog that can be cancelled (a
// cancelled run writes nothing), then shows the summary of every beam with
// its verdicts, and where the results were saved.
#pragma once

#include <memory>
#include <optional>

#include <QDialog>

#include "batch/batch.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressDialog;
class QPushButton;
class QTableView;

namespace dorva::gui {

class BatchDialog : public QDialog {
  Q_OBJECT

 public:
  explicit BatchDialog(QWidget* parent = nullptr);
  ~BatchDialog() override;

  QLineEdit* input() const { return input_; }
  QLineEdit* output() const { return output_; }
  QCheckBox* withMemorial() const { return withMemorial_; }
  QLineEdit* memorial() const { return memorial_; }
  QPushButton* processButton() const { return process_; }
  // While a run goes on: its progress dialog (null otherwise).
  QProgressDialog* progress() const { return progress_; }

  // "Processar": checks the fields, asks before replacing a file, runs the
  // table and shows the summary (or why nothing was written). Returns when
  // the run has ended.
  void Process();
  // How the last run ended, when one ran.
  const std::optional<batch::RunReport>& report() const { return report_; }

 signals:
  // A run has ended and its outcome is shown.
  void ranOut();

 private:
  void ChooseInput();
  void ChooseOutput();
  void ChooseMemorial();
  // Fills the names of the results and the memorial beside the table's.
  void SuggestNames();
  void ShowOutcome();
  bool Confirmed(const QString& path);

  QLineEdit* input_;
  QLineEdit* output_;
  QCheckBox* withMemorial_;
  QLineEdit* memorial_;
  QPushButton* process_;
  QLabel* outcome_;
  QTableView* table_;
  QProgressDialog* progress_ = nullptr;
  std::optional<batch::RunReport> report_;
  class SummaryModel;
  SummaryModel* model_;
};

// Opens the dialog, modal above `parent`.
void ProcessBeamTable(QWidget* parent);

}  // namespace dorva::gui
