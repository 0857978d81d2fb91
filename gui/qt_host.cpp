#include "gui/qt_host.h"

#include <QMessageBox>

#include "gui/views.h"

namespace dorva::gui {

QtHost::QtHost(std::string title) : title_(std::move(title)) {}

QWidget* QtHost::Top() const {
  if (!open_.empty()) return open_.back();
  return mainWindow_;
}

void QtHost::ShowModal(Form& form) {
  std::unique_ptr<FormDialog> dialog = CreateView(form, Top());
  dialog->setWindowModality(Qt::WindowModal);
  open_.push_back(dialog.get());
  while (!form.closed()) dialog->exec();
  open_.pop_back();
}

void QtHost::ShowError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(title_),
                  QString::fromStdString(text), QMessageBox::Ok, Top());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace dorva::gui
