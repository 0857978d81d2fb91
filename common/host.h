// Where the forms meet the outside world.
//
// The window host shows forms and message boxes. The Qt program implements
// it with real windows (a modal dialog runs a nested event loop); the
// scenario runner with a nested command loop; tests with a fake.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/file_write.h"

namespace dorva {

class Control;
class Form;
struct Memorial;

class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // Shows `form` modally above the window on top and returns once it has
  // been closed (form.closed()). The window beneath takes no input meanwhile.
  virtual void ShowModal(Form& form) = 0;

  // Shows a modal message box with an error icon, one OK button and the
  // application title as caption; `text` is the text as the box shows it.
  // Returns when the box has been closed.
  virtual void ShowError(const std::string& text) = 0;

  // After the error box of a field whose text is not a number: that field
  // takes the focus with its text selected, ready to be typed over. Hosts
  // without a keyboard focus do nothing.
  virtual void FocusField(const Control& field) { (void)field; }

  // Asks where to save a PDF (a save dialog with `title`, offering
  // `suggestedName`): the path chosen, or nothing when the person cancelled.
  // A name without ".pdf" gets it (WithPdfSuffix), and replacing a file
  // there is confirmed first. Hosts without a dialog cancel.
  virtual std::optional<std::string> AskSavePath(const std::string& title,
                                                 const std::string& suggestedName) {
    (void)title;
    (void)suggestedName;
    return std::nullopt;
  }

  // Writes `memorial` as a document at `path` (the Qt program: an A4 PDF),
  // whole or not at all: on failure whatever was at `path` stays as it was.
  // Says why it failed when that is known. Hosts that cannot write say so.
  virtual WriteResult WriteMemorial(const Memorial& memorial, const std::string& path) {
    (void)memorial;
    (void)path;
    return WriteResult::Failed(FileFailure::Unknown);
  }

  // --- a window's data file (common/data_file.h) ------------------------
  // Asks where to save it, as AskSavePath does for a PDF: a name without
  // ".dorva" gets it, and replacing a file there is confirmed first.
  virtual std::optional<std::string> AskDataSavePath(const std::string& title,
                                                     const std::string& suggestedName) {
    (void)title;
    (void)suggestedName;
    return std::nullopt;
  }
  // Asks which data file to open (an open dialog): the path chosen, or
  // nothing when the person cancelled. Hosts without a dialog cancel.
  virtual std::optional<std::string> AskDataOpenPath(const std::string& title) {
    (void)title;
    return std::nullopt;
  }
  // Writes a data file's text at `path` whole or not at all (WriteWhole).
  // Hosts that cannot write say so.
  virtual WriteResult WriteDataFile(const std::string& path, const std::string& text) {
    (void)text;
    return WriteResult::Failed(TargetProblem(path).value_or(FileFailure::Unknown));
  }

  // The data files opened or saved lately, newest first (NoteRecentFile,
  // common/data_file.h). The Qt program
  // keeps them from one run to the next; other hosts, for as long as they
  // live.
  virtual std::vector<std::string> RecentFiles() const { return recent_; }
  virtual void SetRecentFiles(std::vector<std::string> files) { recent_ = std::move(files); }

 private:
  std::vector<std::string> recent_;
};

}  // namespace dorva
