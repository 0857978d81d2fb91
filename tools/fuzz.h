// The random-action driver: a person who does anything at all to the
// windows, and the checks that whatever they do the program shows no value
// that is not finite and no message other than its own.
//
// The driver is the window host of a run, as the scenario runner is: a
// window shown modally takes the following actions until it is closed. Each
// action is chosen among what a person can do to the window on top (the
// rules of common/person.h): set or type a text, clear a field, pick an item,
// press a button or menu entry, close a window other than the main one, and
// now and then a change of the decimal separator or an answer for the next
// save dialog (a file that cannot be written, so a memorial asked for is
// checked and then not written; or a data file in a folder of the driver's
// own) or open dialog (one of those data files, saved or not). After every
// action the checks run on every open window, on every memorial the program
// hands over, on every data file it saves and on every window a data file
// was opened in; a broken check ends the run with a Fault.
// Closing the main window ends the program: the driver starts a fresh one.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/host.h"
#include "tools/fuzz_checks.h"

namespace dorva {

class Form;
class Control;
struct Memorial;

namespace fuzz {

// A run of the program as the driver drives it: the real program, or a
// test's stand-in.
class Subject {
 public:
  virtual ~Subject() = default;
  virtual Form& mainForm() = 0;
  virtual void SetSeparator(char32_t separator) = 0;
};
using SubjectFactory = std::function<std::unique_ptr<Subject>(WindowHost&)>;

// The real program.
SubjectFactory ProgramSubject();

// How the driver "writes" a memorial, without writing anything: refused
// where no file can be put (TargetProblem), else done. A replay's runner
// answers the same.
WriteResult PretendWriteMemorial(const Memorial& memorial, const std::string& path);

// Told of every step as it happens (the watcher of a run in a child process
// sends them to its parent).
class Observer {
 public:
  virtual ~Observer() = default;
  virtual void NewRun() {}
  virtual void BeforeAction(const Action&) {}
  virtual void Message(const std::string&) {}
  virtual void MemorialChecked() {}
  virtual void DataFileChecked() {}
};

struct Stats {
  long long runs = 0;  // programs started
  long long actions = 0;
  long long messages = 0;
  long long memorials = 0;  // memorials handed over to be written
  long long dataFiles = 0;  // data files saved or opened, and checked
  std::set<std::string> windows;  // classes that were on top
};

class Driver : public WindowHost {
 public:
  explicit Driver(SubjectFactory factory, Observer* observer = nullptr);
  ~Driver() override;

  // `count` random actions from `seed`, from a fresh program (a fresh one
  // again each time the main window closes). Stops at the first fault.
  Fault RunRandom(std::uint64_t seed, long long count);

  // The actions in order from a fresh program, with the separator of
  // `seed`'s runs. An action that cannot be done where it comes (another
  // window on top, the control out of reach) is skipped; `performed` gets
  // the index of each action done. Stops at the first fault, or when the
  // main window closes.
  Fault Replay(std::uint64_t seed, const std::vector<Action>& actions,
               std::vector<std::size_t>* performed = nullptr);

  const Stats& stats() const { return stats_; }

  void ShowModal(Form& form) override;
  void ShowError(const std::string& text) override;
  std::optional<std::string> AskSavePath(const std::string& title,
                                         const std::string& suggestedName) override;
  // Checks the memorial: its rows as its pages would show them, its fields
  // for placeholders, its results against the window's controls, and the
  // path for ".pdf". Never writes (PretendWriteMemorial).
  WriteResult WriteMemorial(const Memorial& memorial, const std::string& path) override;

  // A data file's dialogs: answered with a name in the driver's folder.
  std::optional<std::string> AskDataSavePath(const std::string& title,
                                             const std::string& suggestedName) override;
  std::optional<std::string> AskDataOpenPath(const std::string& title) override;
  // Checks the text against the window that saves it, and writes it.
  WriteResult WriteDataFile(const std::string& path, const std::string& text) override;

  // The answer the driver gives save dialogs: no file can be written there.
  static const char* const kUnwritablePath;

  // The separator a seed's runs start with: the comma for even seeds, the
  // full stop for odd ones.
  static char32_t StartSeparator(std::uint64_t seed);

 private:
  using Source = std::function<bool(Form& top, Action* next)>;

  Fault RunProgram(std::uint64_t seed, const Source& source);
  void Loop(Form& form);
  void Perform(Form& top, const Action& action);
  bool Applicable(Form& top, const Action& action) const;
  bool NextRandom(Form& top, Action* next);
  // Plans setting every field of `top` to a likely value and picking an
  // item in most of its combos.
  void PlanFilling(const Form& top);
  bool PersonWrote(const std::string& text) const;
  std::string RandomText(const Control& control);
  void Check();
  void CheckForm(const Form& form, bool onTop);
  void Found(Fault fault);
  // What the calculation wrote: around each action on `form`, the results
  // it changed while its memorial changed.
  std::string MemorialSignature(const Form& form) const;
  std::vector<std::string> OutputTexts(const Form& form) const;
  void Observe(const Form& form, const std::string& signatureBefore,
               const std::vector<std::string>& textsBefore);
  void CheckResults(const Form& form, const Memorial& memorial);
  // A name answered to a dialog, in the driver's folder (made on first use)
  // unless it is a path from the root.
  std::string InFolder(const std::string& name);
  // After a data file was asked to be opened in `form` (or in a window
  // `form` opened, `opened`): the window shows what the file holds, or,
  // when the file could not be opened, the message said why and nothing
  // changed.
  // A data file at `path` is to be opened in the window on top.
  void BeginOpening(const std::string& path);
  void CheckOpened(const Form& form, bool opened);
  void BadDataFile(const Form& form, std::string detail, std::string shown);

  SubjectFactory factory_;
  Observer* observer_;
  Subject* subject_ = nullptr;
  const Source* source_ = nullptr;
  std::vector<Form*> stack_;
  Fault fault_;
  bool stop_ = false;
  Stats stats_;
  std::mt19937_64 rng_;
  long long budget_ = 0;
  char32_t separator_ = U',';
  std::deque<std::string> saveAnswers_;  // for the next save dialogs
  std::string lastAnswer_;               // the answer the last save dialog took
  std::deque<std::string> openAnswers_;  // for the next open dialogs
  std::string folder_;                   // where the data files go
  // A data file asked for by an open dialog, not yet checked, with the
  // texts of the window on top when it was asked for and the messages
  // shown until then.
  struct PendingOpen {
    std::string path;
    const Form* form = nullptr;
    std::vector<std::string> texts;
    std::size_t messages = 0;
    std::vector<std::string> typed;  // the file's texts, as they are typed in
  };
  std::optional<PendingOpen> opening_;
  std::vector<std::string> messagesShown_;  // in this action
  std::deque<Action> planned_;            // the rest of a window's filling
  // The texts a person entered that look like nan or inf: a control showing
  // one of them (or part of one) shows the person's text, not the program's.
  std::vector<std::string> personNotFinite_;
  // Controls of the main window whose click closed it: pressed again only
  // now and then, so that runs go deep.
  std::set<std::string> quitters_;
  // By form: the results the last calculation changed, with the text it
  // left; dropped once anything else changes them.
  std::map<const Form*, std::map<const Control*, std::string>> calcWrote_;
  // Texts the program's fixed captions begin with, by form.
  std::deque<std::pair<const Form*, std::vector<std::string>>> captions_;
};

}  // namespace fuzz
}  // namespace dorva
