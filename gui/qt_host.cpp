#include "gui/qt_host.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <vector>

#include "common/controls.h"
#include "gui/memorial_pdf.h"
#include "gui/views.h"

namespace dorva::gui {

QtHost::QtHost(std::string title) : title_(std::move(title)) {}

QWidget* QtHost::Top() const {
  if (!open_.empty()) return open_.back();
  return mainWindow_;
}

namespace {

// Takes a dialog off the list of open ones when its showing ends, however
// it ends, before the dialog itself is destroyed.
class OpenDialog {
 public:
  OpenDialog(std::vector<FormDialog*>& open, FormDialog* dialog) : open_(open), dialog_(dialog) {
    open_.push_back(dialog_);
  }
  ~OpenDialog() { std::erase(open_, dialog_); }
  OpenDialog(const OpenDialog&) = delete;
  OpenDialog& operator=(const OpenDialog&) = delete;

 private:
  std::vector<FormDialog*>& open_;
  FormDialog* dialog_;
};

}  // namespace

void QtHost::ShowModal(Form& form) {
  std::unique_ptr<FormDialog> dialog = CreateView(form, Top());
  dialog->setWindowModality(Qt::WindowModal);
  const OpenDialog listed(open_, dialog.get());
  while (!form.closed()) dialog->exec();
}

void QtHost::FocusField(const Control& field) {
  if (!field.reachable()) return;
  for (FormDialog* dialog : open_) {
    if (&dialog->form() != &field.owner()) continue;
    QWidget* widget = dialog->binding().WidgetOf(field);
    if (!widget || !widget->isVisible()) return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
      combo->lineEdit()->selectAll();
    }
  }
}

void QtHost::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(text), QMessageBox::Ok, Top());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::optional<std::string> QtHost::AskSavePath(const std::string& title,
                                               const std::string& suggestedName) {
  const QString start = QDir::home().filePath(QString::fromStdString(suggestedName));
  QString path = QFileDialog::getSaveFileName(Top(), QString::fromStdString(title), start,
                                              QStringLiteral("Documento PDF (*.pdf)"));
  if (path.isEmpty()) return std::nullopt;
  if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
  return path.toStdString();
}

bool QtHost::WriteMemorial(const Memorial& memorial, const std::string& path) {
  return WriteMemorialPdf(memorial, path);
}

}  // namespace dorva::gui
