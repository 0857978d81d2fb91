// The window host of the Qt program.
//
// ShowModal builds the form's dialog, shows it window-modal above the window
// on top and runs its own event loop until the form has been closed, then
// destroys the dialog: the opening handler waits inside, as with the
// original modal windows. ShowError shows the error message box.
// AskSavePath shows the save dialog for a PDF; WriteMemorial writes the
// calculation memorial as an A4 PDF (gui/memorial_pdf.h), whole or not at
// all. The data files have a save and an open dialog of their own; their
// recent list is kept in the settings file when one is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/host.h"

class QFileDialog;
class QSettings;
class QString;
class QWidget;

namespace dorva::gui {

class FormDialog;

// The save dialog of a PDF: ".pdf" is its default suffix, so that a name
// typed without it gets it before the dialog asks whether to replace a file
// of that name.
std::unique_ptr<QFileDialog> SavePdfDialog(QWidget* parent, const QString& title,
                                           const QString& start);
// The same for a data file (".dorva").
std::unique_ptr<QFileDialog> SaveDataDialog(QWidget* parent, const QString& title,
                                            const QString& start);
// The open dialog of a data file: an existing file, data files listed first.
std::unique_ptr<QFileDialog> OpenDataDialog(QWidget* parent, const QString& title,
                                            const QString& folder);

class QtHost : public WindowHost {
 public:
  // `title` is the application title, the caption of every message box.
  explicit QtHost(std::string title);
  ~QtHost() override;

  // The window beneath every dialog (the main window).
  void setMainWindow(QWidget* window) { mainWindow_ = window; }

  void ShowModal(Form& form) override;
  void ShowError(const std::string& text) override;
  void FocusField(const Control& field) override;
  std::optional<std::string> AskSavePath(const std::string& title,
                                         const std::string& suggestedName) override;
  WriteResult WriteMemorial(const Memorial& memorial, const std::string& path) override;
  std::optional<std::string> AskDataSavePath(const std::string& title,
                                             const std::string& suggestedName) override;
  std::optional<std::string> AskDataOpenPath(const std::string& title) override;
  WriteResult WriteDataFile(const std::string& path, const std::string& text) override;
  // The recent files, kept in the settings file once KeepRecentFilesIn has
  // named one (the program's own), else only while the host lives.
  std::vector<std::string> RecentFiles() const override;
  void SetRecentFiles(std::vector<std::string> files) override;
  void KeepRecentFilesIn(const QString& settingsFile);

  // The window on top: the newest open dialog, else the main window.
  QWidget* Top() const;
  // The open dialogs, oldest first.
  const std::vector<FormDialog*>& openDialogs() const { return open_; }

 private:
  // The path chosen in a save dialog with `suffix` added, after asking
  // before a file of that final name is replaced.
  std::optional<std::string> Chosen(QFileDialog& dialog, const QString& caption,
                                    const char* suffix);

  std::string title_;
  QWidget* mainWindow_ = nullptr;
  std::unique_ptr<QSettings> settings_;
  std::vector<FormDialog*> open_;
};

}  // namespace dorva::gui
