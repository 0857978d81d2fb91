#include "gui/qt_host.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QSettings>

#include <memory>
#include <vector>

#include "common/controls.h"
#include "common/data_file.h"
#include "gui/memorial_pdf.h"
#include "gui/views.h"

namespace dorva::gui {

QtHost::QtHost(std::string title) : title_(std::move(title)) {}

QtHost::~QtHost() = default;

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

namespace {

std::unique_ptr<QFileDialog> SaveDialog(QWidget* parent, const QString& title,
                                        const QString& start, const QString& filter,
                                        const QString& suffix) {
  auto dialog = std::make_unique<QFileDialog>(parent, title, start, filter);
  dialog->setAcceptMode(QFileDialog::AcceptSave);
  dialog->setFileMode(QFileDialog::AnyFile);
  dialog->setDefaultSuffix(suffix);
  dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
  return dialog;
}

QString FromPath(const std::string& path) {
  return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

std::unique_ptr<QFileDialog> SavePdfDialog(QWidget* parent, const QString& title,
                                           const QString& start) {
  return SaveDialog(parent, title, start, QStringLiteral("Documento PDF (*.pdf)"),
                    QStringLiteral("pdf"));
}

std::unique_ptr<QFileDialog> SaveDataDialog(QWidget* parent, const QString& title,
                                            const QString& start) {
  return SaveDialog(parent, title, start, QStringLiteral("Dados do DORVA (*.dorva)"),
                    QStringLiteral("dorva"));
}

std::unique_ptr<QFileDialog> OpenDataDialog(QWidget* parent, const QString& title,
                                            const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(
      parent, title, folder,
      QStringLiteral("Dados do DORVA (*.dorva);;Todos os arquivos (*)"));
  dialog->setAcceptMode(QFileDialog::AcceptOpen);
  dialog->setFileMode(QFileDialog::ExistingFile);
  return dialog;
}

std::optional<std::string> QtHost::AskSavePath(const std::string& title,
                                               const std::string& suggestedName) {
  const QString caption = QString::fromStdString(title);
  const QString start = QDir::home().filePath(QString::fromStdString(suggestedName));
  const std::unique_ptr<QFileDialog> dialog = SavePdfDialog(Top(), caption, start);
  return Chosen(*dialog, caption, ".pdf");
}

std::optional<std::string> QtHost::AskDataSavePath(const std::string& title,
                                                   const std::string& suggestedName) {
  const QString caption = QString::fromStdString(title);
  // The name offered may be the window's file, with its folder.
  const QString start = QDir::home().filePath(FromPath(suggestedName));
  const std::unique_ptr<QFileDialog> dialog = SaveDataDialog(Top(), caption, start);
  return Chosen(*dialog, caption, kDataFileSuffix);
}

std::optional<std::string> QtHost::AskDataOpenPath(const std::string& title) {
  // The folder of the file used last, else the home folder.
  const std::vector<std::string> recent = RecentFiles();
  QString folder = recent.empty() ? QDir::homePath() : QFileInfo(FromPath(recent.front())).path();
  if (!QFileInfo(folder).isDir()) folder = QDir::homePath();
  const std::unique_ptr<QFileDialog> dialog =
      OpenDataDialog(Top(), QString::fromStdString(title), folder);
  if (dialog->exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog->selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  return QFile::encodeName(files.first()).toStdString();
}

WriteResult QtHost::WriteDataFile(const std::string& path, const std::string& text) {
  return WriteWhole(path, text);
}

void QtHost::KeepRecentFilesIn(const QString& settingsFile) {
  settings_ = std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
}

namespace {
const QString kRecentKey = QStringLiteral("arquivosRecentes");
}

std::vector<std::string> QtHost::RecentFiles() const {
  if (!settings_) return WindowHost::RecentFiles();
  std::vector<std::string> out;
  for (const QString& path : settings_->value(kRecentKey).toStringList()) {
    if (!path.isEmpty() && out.size() < kMaxRecentFiles) {
      out.push_back(QFile::encodeName(path).toStdString());
    }
  }
  return out;
}

void QtHost::SetRecentFiles(std::vector<std::string> files) {
  if (!settings_) return WindowHost::SetRecentFiles(std::move(files));
  QStringList list;
  for (const std::string& path : files) list << FromPath(path);
  settings_->setValue(kRecentKey, list);
  // Written now, whole or not at all (QSettings writes through QSaveFile):
  // a list that cannot be kept is only a convenience lost.
  settings_->sync();
}

std::optional<std::string> QtHost::Chosen(QFileDialog& dialog, const QString& caption,
                                          const char* suffix) {
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || files.first().isEmpty()) return std::nullopt;
  const std::string chosen = QFile::encodeName(files.first()).toStdString();
  const std::string path = WithSuffix(chosen, suffix);
  // A name with another suffix ("viga 1.2") gets its suffix only here, after
  // the dialog's own question: a file of the final name is not replaced
  // without asking.
  if (path != chosen && QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(path)))) {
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
    open_.back()->ShowSaved(QStringLiteral("Memorial salvo em"),
                            QFile::decodeName(QByteArray::fromStdString(path)));
  }
  return result;
}

}  // namespace dorva::gui
