// The random-action driver: a person who does anything at all to the
// windows, and the checks that whatever they do the program shows no value
// that is not finite and no message other than its own.
//
// The driver is the window host of a run, as the scenario runner is: a
// window shown modally takes the following actions until it is closed. Each
// action is chosen among what a person can do to the window on top (the
// rules of tools/person.h): set or type a text, clear a field, pick an item,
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

namespace dorva {

class Form;
class Control;
struct Memorial;

namespace fuzz {

// One action of a person, as the scenario language writes it.
struct Action {
  enum class Kind { Set, Type, Clear, Pick, Click, Close, Separator, SaveAs, OpenAs };
  Kind kind = Kind::Click;
  std::string window;   // the class of the window on top when it was chosen
  std::string control;  // empty for Close, Separator, SaveAs and OpenAs
  std::string text;     // the text set, typed or picked; the separator symbol;
                        // the file a save or open dialog is answered with

  // The scenario line that does this action ("set edtBw \"0,25\"").
  std::string ScenarioLine() const;
  // One line of tab-separated fields, and back (false for a malformed line).
  std::string Encode() const;
  static bool Decode(const std::string& line, Action* out);
  bool operator==(const Action&) const = default;
};

// A broken check.
struct Fault {
  enum class Kind {
    None,
    NotFinite,       // a control or a memorial shows nan or inf, written by the program
    ForeignMessage,  // a message box that is none of the program's messages
    InternalError,   // the program met a fault of its own (the internal-error box)
    Hang,            // an action ran past the time bound
    Crash,           // the process ended during an action
    BadMemorial,     // a memorial asked for holds a placeholder, or its results
                     // are not what the window shows
    BadDataFile,     // a data file saved is not what the window shows, or a
                     // window opened from one does not show what it holds
                     // (or changed when it could not be opened)
  };
  Fault() = default;
  Fault(Kind k, std::string d) : kind(k), detail(std::move(d)) {}

  Kind kind = Kind::None;
  std::string detail;  // what identifies it: control, message text, signal
  std::string window;  // NotFinite, BadMemorial, BadDataFile: the window
  std::string shown;   // NotFinite: the control's text; BadMemorial, BadDataFile: the text
  bool onTop = false;  // NotFinite: the control is in the window on top
  int line = 0;        // NotFinite in a memo: the line, from 1

  explicit operator bool() const { return kind != Kind::None; }
  // The same fault: the same kind with the same detail.
  bool SameAs(const Fault& other) const { return kind == other.kind && detail == other.detail; }
  // A line for a person ("TForm1.edtMD shows \"nan\"").
  std::string Describe() const;
};

const char* KindName(Fault::Kind kind);

// A field of a record that the driver and the watcher pass one per line,
// separated by tabs: tabs, line feeds and backslashes escaped, and back.
std::string Escape(const std::string& text);
std::string Unescape(const std::string& text);

// Whether `text` contains "nan" or "inf", in any case.
bool LooksNotFinite(const std::string& text);

// The first placeholder in a memorial: a field holding "(fora do
// intervalo)", "?", a brace left from a formula template, nan or inf (in
// any case, not in a word), or a line without its name or value. The
// inputs' texts and the warnings quoting them are the person's and may
// hold anything; `personWrote` tells a text the person entered. Nothing
// when there is none; else what is wrong and the text.
std::optional<std::pair<std::string, std::string>> MemorialPlaceholder(
    const Memorial& memorial, const std::function<bool(const std::string&)>& personWrote);

// Whether `message` is one of the program's fixed messages as a box shows
// it: an error kind's message, the conversion message of a text, the
// out-of-memory or internal-error text.
bool IsProgramMessage(const std::string& message);
// The text a conversion message names; nothing for any other message.
std::optional<std::string> ConversionText(const std::string& message);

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
