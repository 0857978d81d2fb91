/*
 * Shows forms, questions and errors as Qt windows. ShowModal enters each dialog in open_ for as
 * long as it is shown, and Top gives the last one entered, so whatever opens next gets the
 * innermost window as its parent. FocusField searches the same list for the dialog of a field, and
 * WriteMemorial reports a saved file in its last entry.
 */
#include "gui/qt_host.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <memory>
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
  // The view is made before it is listed, so Top still gives the window beneath it and not the
  // dialog itself.
  std::unique_ptr<FormDialog> dialog = CreateView(form, Top());
  dialog->setWindowModality(Qt::WindowModal);
  // Declared after the dialog and so destroyed before it, also when exec throws. The loop shows
  // the dialog again for as long as the form itself is not closed.
  const OpenDialog listed(open_, dialog.get());
  while (!form.closed()) dialog->exec();
}

void QtHost::FocusField(const Control& field) {
  if (!field.reachable()) return;
  for (FormDialog* dialog : open_) {
    // Forms are told apart by address, not by content: the field must belong to the very form this
    // dialog shows.
    if (&dialog->form() != &field.owner()) continue;
    QWidget* widget = dialog->binding().WidgetOf(field);
    if (!widget || !widget->isVisible()) return;
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
    // Only an editable combo box has a line edit whose text can be selected.
    if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
      combo->lineEdit()->selectAll();
    }
  }
}

void QtHost::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(text), QMessageBox::Ok, Top());
  // Keeps Qt from reading a text with "<" in it as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

std::unique_ptr<QFileDialog> SavePdfDialog(QWidget* parent, const QString& title,
                                           const QString& start) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, start,
                                              QStringLiteral("Documento PDF (*.pdf)"));
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(QStringLiteral("pdf"));
  // Leaves the question about replacing a file to the dialog, which asks it for the name as chosen
  // there.
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  return dialog;
}

std::optional<std::string> QtHost::AskSavePath(const std::string& title,
                                               const std::string& suggestedName) {
  const QString caption = QString::fromStdString(title);
  const QString start = QDir::home().filePath(QString::fromStdString(suggestedName));
  const std::unique_ptr<QFileDialog> dialog = SavePdfDialog(Top(), caption, start);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  // From here the path is in the file system's encoding, so it goes back through decodeName
  // wherever Qt needs it.
  const std::string chosen = QFile::encodeName(files.first()).toStdString();
  const std::string path = WithPdfSuffix(chosen);
  // A name with another suffix ("viga 1.2") gets ".pdf" only here, after the
  // dialog's own question: a file of the final name is not replaced
  // without asking.
  if (path != chosen && QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(path)))) {
    // No is the default button, so pressing Enter without reading replaces nothing.
    const QMessageBox::StandardButton answer = QMessageBox::question(
        Top(), caption,
        QStringLiteral("O arquivo \"%1\" já existe. Deseja substituí-lo?")
            .arg(QFile::decodeName(QByteArray::fromStdString(path))),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return std::nullopt;
  }
  return path;
}

WriteResult QtHost::WriteMemorial(const Memorial& memorial, const std::string& path) {
  WriteResult result = WriteMemorialPdf(memorial, path);
  // The window that saved it says so at its foot, with a way to open it.
  if (result && !open_.empty()) {
    // A failure shows nothing here; the caller learns of it from the result.
    open_.back()->ShowSaved(QStringLiteral("Memorial salvo em"),
                            QFile::decodeName(QByteArray::fromStdString(path)));
  }
  return result;
}

}  // namespace dorva::gui
