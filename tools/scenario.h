// The scenario runner: drives the forms headlessly the way a person drives
// the windows, and checks what they show.
//
// A scenario starts a fresh program (every unit value zero, the main window
// open, the comma as decimal separator) and runs its commands in order,
// stopping at the first failed expectation. A scenario that ends with a
// message box nobody checked fails. The runner is itself the window
// host: showing a window modally runs the following commands against it
// until it is closed, as the nested event loop of a modal window would.
#pragma once

#include <deque>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "common/host.h"
#include "tools/person.h"

namespace dorva {

class Control;
class Form;
class Program;

class ScenarioRunner : public WindowHost {
 public:
  enum class Outcome { Passed, Failed, ScenarioError };

  // Takes a screenshot of a form into a PNG file; false on failure.
  using Screenshooter = std::function<bool(Form&, const std::string&)>;
  // Writes a calculation memorial to a file, whole or not at all.
  using MemorialWriter = std::function<WriteResult(const Memorial&, const std::string&)>;
  // Writes a data file's text to a file, whole or not at all.
  using DataWriter = std::function<WriteResult(const std::string&, std::string_view)>;

  ScenarioRunner(std::string fileName, std::vector<std::string> lines, std::ostream& out,
                 Screenshooter screenshooter = {});
  ~ScenarioRunner() override;

  // Runs the whole scenario once.
  Outcome Run();
  int passed() const { return passed_; }
  int failed() const { return failed_; }

  void ShowModal(Form& form) override;
  void ShowError(const std::string& text) override;
  // The save dialog takes the oldest `save-as` answer not yet taken (".pdf"
  // added to a name without it, as the program's dialog does), and is
  // cancelled when there is none.
  std::optional<std::string> AskSavePath(const std::string& title,
                                         const std::string& suggestedName) override;
  // Writes through the writer given. Without one nothing can be written:
  // the failure is the place's own when it is no place for a file.
  WriteResult WriteMemorial(const Memorial& memorial, const std::string& path) override;
  void setMemorialWriter(MemorialWriter writer) { memorialWriter_ = std::move(writer); }
  // A data file's save dialog takes the same `save-as` answers (".dorva"
  // added); an open dialog takes the oldest `open-as` answer not yet taken,
  // and is cancelled when there is none.
  std::optional<std::string> AskDataSavePath(const std::string& title,
                                             const std::string& suggestedName) override;
  std::optional<std::string> AskDataOpenPath(const std::string& title) override;
  // Writes through the writer given; without one nothing is written.
  WriteResult WriteDataFile(const std::string& path, const std::string& text) override;
  void setDataWriter(DataWriter writer) { dataWriter_ = std::move(writer); }
  // The folder a `save-as` or `open-as` name not from the root is taken in
  // (the current folder when none is given).
  void setFolder(std::string folder) { folder_ = std::move(folder); }

 private:
  struct Token {
    std::string text;
    bool quoted = false;
  };

  void RunUntil(const std::function<bool()>& done);
  void Execute(const std::string& line);
  bool Tokenize(const std::string& line, std::vector<Token>* tokens);
  Form* Top() const;
  Control* Named(const Token& token);
  // The named control of the window on top, when a person can do `action`
  // to it (by the rules of common/person.h); else a scenario error.
  Control* Reachable(const Token& token, PersonAction action, const std::string& item = {});
  void Expectation(bool held, const std::string& expected, const std::string& got);
  void Error(const std::string& reason);
  void Dump(Form& form);
  // A dialog's answer, in folder_ unless it is a path from the root.
  std::string InFolder(std::string name) const;

  std::string fileName_;
  std::vector<std::string> lines_;
  std::ostream& out_;
  Screenshooter screenshooter_;
  MemorialWriter memorialWriter_;
  DataWriter dataWriter_;
  std::deque<std::string> saveAnswers_;  // `save-as` answers not yet taken
  std::deque<std::string> openAnswers_;  // `open-as` answers not yet taken
  std::string folder_;
  std::size_t cursor_ = 0;   // next line to run
  std::size_t current_ = 0;  // line being run, from 1
  std::vector<Form*> stack_;
  std::deque<std::string> messages_;
  Outcome outcome_ = Outcome::Passed;
  int passed_ = 0;
  int failed_ = 0;
  Program* program_ = nullptr;
};

// Quotes a text as the scenario language writes it.
std::string QuoteText(const std::string& text);

// The lines of a scenario file's text: split at line feeds (a last line
// needs none), a byte-order mark before the first command dropped.
std::vector<std::string> ScenarioLines(std::string_view text);

}  // namespace dorva
