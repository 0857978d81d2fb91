/*
 * Drives the whole program with actions a person could perform, random or replayed, and stops at
 * the first fault seen in its windows, messages or files. The driver is the program's window host:
 * when a click opens a window, ShowModal runs again inside the one below, and every level takes
 * its next action from the same source, performs it and then checks the open windows. Save and
 * open dialogs are answered from queues, so a SaveAs or OpenAs action has to come before the click
 * that asks for a name. Found keeps the first fault and sets stop_, which ends the loops of all
 * levels. RunProgram resets the state between programs, and the seed fixes the starting separator,
 * so a replay begins as the random run did.
 */
#include "tools/fuzz.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/program.h"
#include "app/unit4.h"
#include "common/term.h"
#include "common/data_file.h"
#include "common/errors.h"
#include "common/file_write.h"
#include "common/form.h"
#include "common/form_data.h"
#include "common/memorial.h"
#include "common/number.h"
#include "tools/person.h"
#include "tools/scenario.h"

namespace dorva::fuzz {

namespace {

using Kind = Action::Kind;

// Applicable answers for Close, Separator, SaveAs and OpenAs before it calls this, so Click is
// what reaches the default. A new kind that acts on a control needs a case here, or it would be
// tested as a click.
PersonAction PersonActionOf(Kind kind) {
  switch (kind) {
    case Kind::Set: return PersonAction::Set;
    case Kind::Type: return PersonAction::Type;
    case Kind::Clear: return PersonAction::Clear;
    case Kind::Pick: return PersonAction::Pick;
    default: return PersonAction::Click;
  }
}

// Changes ASCII capitals only. The bytes of an accented letter in UTF-8 lie outside A to Z and
// pass through untouched, so lowering a text byte by byte cannot break one.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The kinds whose text is a caption rather than a value. ShowModal notes these texts when a window
// opens, and CheckForm accepts them for as long as they stay the same, even if one looks like a
// number that is not finite.
bool IsCaptionKind(ControlKind kind) {
  return kind == ControlKind::Label || kind == ControlKind::Button ||
         kind == ControlKind::Group || kind == ControlKind::MenuEntry ||
         kind == ControlKind::Picture;
}

// Owns one program for one turn of RunProgram. The program gets the host in its constructor, so it
// asks the driver for its windows, dialogs and file writes.
class ProgramRun : public Subject {
 public:
  explicit ProgramRun(WindowHost& host) : program_(host) {}
  Form& mainForm() override { return program_.mainForm(); }
  void SetSeparator(char32_t separator) override { program_.SetSeparator(separator); }

 private:
  Program program_;
};

// Texts a person might type anywhere, written with the comma; each is also
// tried with the full stop.
constexpr std::array kHostile = {
    "0", "0,0", "-0", "+0", ",", "-,", "+,", ",5", "5,", "-", "+", "E", "e5", "1E", "1e-",
    "00000000000000000000000001", "0,000000000000000000000000001", "-1", "-0,25", "-1E10",
    "1E300", "1,7976931348623157E308", "1,7976931348623159E308", "1E308", "9E307", "1E400",
    "1E4000", "1E4932", "1E4933", "1E499", "1E500", "1E5000", "-1E400", "1E-300", "1E-320",
    "4,9E-324", "2,2250738585072E-308", "1E-400", "1E-4950", "1E-5000", "1E-499",
    "123456789012345678901234567890", "0,1000000000000000055511151231257827",
    "99999999999999999999", "abc", "x", "inf", "-inf", "nan", "NaN", "Infinity", "1,2,3",
    "1.000,5", " 5 ", "\t5", "5 5", "- 2", "2 ,5", "0x10", "1e+", "١٢", "５", "²", "½",
    "∞", "1€", "é", "\"", "\\", "''", "%s", "'%s' is not", "1,4 ", " 1,4", "1,40", "CA 50",
    "Selecionar", "",
};

// Plain positive numbers that let calculations get past their readings. They are written with the
// comma, and the code that picks one puts in the separator it wants: "0,25" becomes "0.25" under
// the full stop.
constexpr std::array kRealistic = {
    "0,2", "0,25", "0,3", "0,45", "0,5", "0,6", "0,04", "0,05", "0,1", "1,4", "1,15", "1,5",
    "1,3", "20", "25", "30", "40", "50", "10", "5", "8", "12,5", "16", "100", "150", "200",
    "2,5", "3,03", "6,3", "19", "9,5", "500", "1000", "0,8", "0,12", "0,4", "0,628",
};

}  // namespace

// Each call builds a new program, so nothing a window held in one run is left in the next.
SubjectFactory ProgramSubject() {
  return [](WindowHost& host) { return std::make_unique<ProgramRun>(host); };
}

// --- the driver --------------------------------------------------------

Driver::Driver(SubjectFactory factory, Observer* observer)
    : factory_(std::move(factory)), observer_(observer) {}

// folder_ is set only when mkdtemp made the folder, so nothing but the driver's own files is
// removed. A failure to remove them is ignored.
Driver::~Driver() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// Places a name typed in a dialog. An absolute name stays as it is, which lets kUnwritablePath
// through; others go to a temporary folder made at the first need and kept until the driver ends,
// so a file saved in one program can be opened in a later one.
std::string Driver::InFolder(const std::string& name) {
  if (!name.empty() && name.front() == '/') return name;
  if (folder_.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dorva-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's in the pattern's own buffer. If it fails, folder_
    // stays empty and the next call tries again.
    if (::mkdtemp(pattern.data())) folder_ = pattern;
  }
  // Without a folder of its own the name is nowhere a file can be written.
  return (folder_.empty() ? std::string("/nonexistent") : folder_) + "/" + name;
}

// Depends on the seed alone: seed 6 starts with the comma, seed 7 with the full stop. Random runs
// and replays both come here, so the recorded texts meet the separator they were made for.
char32_t Driver::StartSeparator(std::uint64_t seed) { return seed % 2 == 0 ? U',' : U'.'; }

// The count covers all programs started in the run, not each one. With 1000 actions and a program
// that quits after 300, the next program goes on with the 700 left. The generator is seeded once,
// so the later programs continue its sequence.
Fault Driver::RunRandom(std::uint64_t seed, long long count) {
  rng_.seed(seed);
  budget_ = count;
  const Source source = [this](Form& top, Action* next) { return NextRandom(top, next); };
  return RunProgram(seed, source);
}

// Performs the listed actions in order and passes over those that do not fit the window on top.
// With four actions of which the second names a window that is not open, `performed` receives 0, 2
// and 3. An action passed over is not tried again later.
Fault Driver::Replay(std::uint64_t seed, const std::vector<Action>& actions,
                     std::vector<std::size_t>* performed) {
  std::size_t i = 0;
  // The index is captured by reference and shared by all levels of ShowModal, so a window opened
  // halfway takes up the list where its opener left it.
  const Source source = [&](Form& top, Action* next) {
    while (i < actions.size() && !Applicable(top, actions[i])) ++i;
    if (i == actions.size()) return false;
    if (performed) performed->push_back(i);
    *next = actions[i++];
    return true;
  };
  // With no budget RunProgram stops after one program, even if the actions close the main window
  // before the list ends.
  budget_ = 0;
  return RunProgram(seed, source);
}

// Runs one program per turn of the loop. ShowModal comes back when the main window closed or stop_
// was set; only a closed main window with budget left starts another turn.
Fault Driver::RunProgram(std::uint64_t seed, const Source& source) {
  // Only the address is kept, so the caller's function has to live until this returns; the pointer
  // is cleared before that.
  source_ = &source;
  fault_ = Fault{};
  stop_ = false;
  while (!stop_) {
    separator_ = StartSeparator(seed);
    personNotFinite_.clear();
    saveAnswers_.clear();
    lastAnswer_.clear();
    openAnswers_.clear();
    opening_.reset();
    planned_.clear();
    calcWrote_.clear();
    // A fresh program, as a replay starts one: no recent files from the
    // runs before.
    SetRecentFiles({});
    ++stats_.runs;
    if (observer_) observer_->NewRun();
    // The program lives for this turn only. subject_ is a plain pointer for Perform to change the
    // separator through, and is cleared before the program goes.
    std::unique_ptr<Subject> subject = factory_(*this);
    subject_ = subject.get();
    subject_->SetSeparator(separator_);
    Form& main = subject_->mainForm();
    ShowModal(main);
    // Both hold pointers to windows of the program that is about to be destroyed.
    stack_.clear();
    captions_.clear();
    subject_ = nullptr;
    // Only random runs go on past the end of a program.
    if (!main.closed() || budget_ <= 0) stop_ = true;
  }
  source_ = nullptr;
  return fault_;
}

// Runs one window until it closes or the run stops. Before the first action it notes the captions
// and checks what the opener put in; after each action it checks the data file being opened, then
// all open windows, then notes what a calculation wrote.
void Driver::ShowModal(Form& form) {
  stack_.push_back(&form);
  std::vector<std::string> captions;
  captions.reserve(form.controls().size());
  for (const Control* c : form.controls()) {
    // One entry for each control, empty where the text is no caption. CheckForm looks up entry i
    // for control i, so a window's controls must keep their order and number while it is open.
    captions.push_back(IsCaptionKind(c->kind()) ? c->text() : std::string());
  }
  captions_.emplace_back(&form, std::move(captions));
  stats_.windows.insert(form.className());
  // A window opened from a data file shows what the file holds.
  if (opening_ && stack_.size() >= 2 && opening_->form == stack_[stack_.size() - 2]) {
    // The window that asked for the file is now just below the new one: with the main window and
    // this one open, that is stack_[0]. This has to come before the first action, which could
    // change the fields.
    CheckOpened(form, true);
  }
  // What the opener filled in counts as written by the program.
  if (!stop_) CheckForm(form, true);
  while (!stop_ && !form.closed()) {
    Action next;
    if (!(*source_)(form, &next)) {
      stop_ = true;
      break;
    }
    // Taken before the action, as Observe can tell a calculation from a mere edit only by
    // comparing both with their state afterwards.
    const std::string signature = MemorialSignature(form);
    const std::vector<std::string> texts = OutputTexts(form);
    messagesShown_.clear();
    Perform(form, next);
    // An opening still pending here led to no new window on top of the asker: the file was either
    // refused or read into the window that asked.
    if (opening_ && !stop_) CheckOpened(form, false);
    // Learns by trial which buttons or menu entries of the main window end the program. The names
    // outlast the program, so NextRandom can mostly keep away from them in the later ones.
    if (stack_.size() == 1 && form.closed() && next.kind == Kind::Click) {
      quitters_.insert(next.control);
    }
    if (!stop_) Check();
    if (!stop_) Observe(form, signature, texts);
  }
  // The map is keyed by the window's address, which a window opened later may get again; without
  // this it would inherit results it never calculated.
  calcWrote_.erase(&form);
  captions_.pop_back();
  stack_.pop_back();
}

// Turns the steps of the last calculation into one text, so that two states of a window can be
// compared for whether a calculation ran in between. It is empty before the first calculation.
std::string Driver::MemorialSignature(const Form& form) const {
  if (!form.trace().ran()) return {};
  // The sections only: the warnings change with the inputs' texts, which
  // no calculation does.
  std::string out;
  // The parts' own lines only: the results sections follow the window's
  // texts, which a person changes too.
  for (const MemorialSection& section : form.trace().Build({}, {}).sections) {
    // all_of also holds for a section without lines, so an empty section is left out as well.
    const bool results = std::all_of(section.lines.begin(), section.lines.end(),
                                     [](const MemorialLine& l) {
                                       return l.kind == MemorialLineKind::Result ||
                                              l.kind == MemorialLineKind::Verdict;
                                     });
    if (results) continue;
    out += section.heading + '\x1e';
    for (const MemorialLine& l : section.lines) {
      // The control characters keep neighbouring parts apart: without them a name "ab" with "c"
      // after it would equal "a" with "bc" after it.
      out += std::to_string(static_cast<int>(l.kind)) + '\x1f' + l.name + '\x1f' + l.what +
             '\x1f' + l.formula + '\x1f' + l.substituted + '\x1f' + l.result + '\x1f' +
             l.shown + '\x1f' + l.shownHow + '\x1f' + l.unit + '\x1d';
    }
  }
  return out;
}

// One entry for each output, empty where it has no field, so that position i here and in the
// trace's outputs mean the same result.
std::vector<std::string> Driver::OutputTexts(const Form& form) const {
  std::vector<std::string> out;
  for (const CalcTrace::Output& o : form.trace().outputs()) {
    out.push_back(o.field ? o.field->text() : std::string());
  }
  return out;
}

// Keeps, for each window, the result texts its last calculation wrote and that still stand.
// CheckResults later asks the memorial to account for them.
void Driver::Observe(const Form& form, const std::string& signatureBefore,
                     const std::vector<std::string>& textsBefore) {
  const auto& outputs = form.trace().outputs();
  // If the number of outputs changed with the action, the old texts no longer line up with them
  // and nothing is noted.
  if (outputs.empty() || textsBefore.size() != outputs.size()) return;
  // A calculation repeated with the same numbers leaves the signature as it was and counts as
  // none.
  const bool calculated = MemorialSignature(form) != signatureBefore;
  auto& wrote = calcWrote_[&form];
  // A new calculation replaces what the former one wrote. A result it wrote again with the same
  // text is not noted below, so the memorial is asked for less, never for something stale.
  if (calculated) wrote.clear();
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    const Control* c = outputs[i].field;
    if (!c || c->text() == textsBefore[i]) continue;
    if (calculated) {
      wrote[c] = c->text();
    } else {
      // The text changed without a calculation, so it is no longer a result the memorial must
      // list.
      wrote.erase(c);
    }
  }
}

namespace {

// A control can be marked as shown inside a group that is hidden, so its parents are asked too, up
// to the window.
bool Visible(const Control& control) {
  for (const Control* c = &control; c; c = c->parent()) {
    if (!c->shown()) return false;
  }
  return true;
}

}  // namespace

// Compares window and memorial both ways. Each result line that matches an output must give the
// text its control shows now; then each visible text the last calculation wrote must be listed, or
// stated in a warning. It ends at the first mismatch.
void Driver::CheckResults(const Form& form, const Memorial& memorial) {
  const auto& outputs = form.trace().outputs();
  auto bad = [&](std::string detail, std::string shown) {
    Fault f{Fault::Kind::BadMemorial, std::move(detail)};
    f.window = form.className();
    f.shown = std::move(shown);
    Found(std::move(f));
  };
  // The result lines, matched in order with the window's results, each with
  // the text of its control now.
  std::vector<const Control*> listed;
  std::size_t next = 0;
  for (const MemorialSection& section : memorial.sections) {
    next = 0;  // each section lists its results in the window's order
    // What an earlier run left on the window is listed apart: a result this
    // calculation wrote does not count as listed there.
    const bool earlier = section.heading.rfind("Textos de cálculos anteriores", 0) == 0;
    for (const MemorialLine& line : section.lines) {
      const bool verdict = line.kind == MemorialLineKind::Verdict;
      if (line.kind != MemorialLineKind::Result && !verdict) continue;
      auto same = [&](std::size_t k) {
        return outputs[k].name == line.name && outputs[k].verdict == verdict && outputs[k].field;
      };
      // The search begins after the last match, so two lines of one name go to two outputs: if
      // outputs 0 and 1 share a name, the first line takes 0 and sets next to 1. A line that
      // matches no output is passed over.
      std::size_t k = next;
      while (k < outputs.size() && !same(k)) ++k;
      if (k == outputs.size()) continue;
      // Two results of one name (the detailing's two notes): the line is
      // the one whose text it gives, when one of them shows it.
      for (std::size_t other = k; other < outputs.size(); ++other) {
        if (same(other) && Typographic(outputs[other].field->text()) == line.result) {
          k = other;
          break;
        }
      }
      next = k + 1;
      const Control& c = *outputs[k].field;
      if (!earlier) listed.push_back(&c);
      // The memorial prints the window's text with its minus signs and
      // powers of ten typeset, the number unchanged.
      if (Typographic(c.text()) != line.result) {
        return bad("the result " + line.name + " is not the text " + c.name() + " shows",
                   "memorial " + QuoteText(line.result) + ", window " + QuoteText(c.text()));
      }
    }
  }
  // No entry means that no calculation was seen to write on this window, so nothing has to be
  // listed.
  const auto wrote = calcWrote_.find(&form);
  if (wrote == calcWrote_.end()) return;
  for (const CalcTrace::Output& o : outputs) {
    const auto it = wrote->second.find(o.field);
    // The order of the tests matters: an output without a field is never in the map, so the first
    // test passes it over before o.field is used. A text changed since, hidden or blank need not
    // appear in the memorial.
    if (it == wrote->second.end() || o.field->text() != it->second || !Visible(*o.field) ||
        it->second.find_first_not_of(" \t\n") == std::string::npos) {
      continue;
    }
    // A result changed on the window since the calculation is stated as such
    // in a warning, with both texts, instead of being listed.
    const std::string changed = o.name + " (calculado ";
    const bool stated = std::any_of(memorial.warnings.begin(), memorial.warnings.end(),
                                    [&](const std::string& w) {
                                      return w.find(changed) != std::string::npos;
                                    });
    if (!stated && std::find(listed.begin(), listed.end(), o.field) == listed.end()) {
      return bad("the result " + o.name + " that " + o.field->name() +
                     " shows, written by the calculation, is missing",
                 it->second);
    }
  }
}

// Sorts a message from the most serious case down: an internal error, a text that is not one of
// the program's own, and a conversion message about a text that no open window or pending data
// file holds. Anything else is accepted.
void Driver::ShowError(const std::string& text) {
  ++stats_.messages;
  messagesShown_.push_back(text);
  if (observer_) observer_->Message(text);
  if (text == InternalErrorText()) return Found({Fault::Kind::InternalError, text});
  if (!IsProgramMessage(text)) return Found({Fault::Kind::ForeignMessage, text});
  const std::optional<std::string> named = ConversionText(text);
  if (!named) return;
  // A conversion message names the text of a field that failed to read,
  // perhaps one a data file being opened holds.
  if (opening_ && std::find(opening_->typed.begin(), opening_->typed.end(), *named) !=
                      opening_->typed.end()) {
    return;
  }
  // All open windows are searched, not just the top one, for an editable control that shows the
  // very text the message names.
  for (const Form* form : stack_) {
    for (const Control* c : form->controls()) {
      if (c->editable() && c->text() == *named) return;
    }
  }
  Found({Fault::Kind::ForeignMessage, text});
}

// Tells whether the action can be done at this moment. A replay uses it to skip actions and
// NextRandom to drop planned ones, and Perform relies on it having said yes.
bool Driver::Applicable(Form& top, const Action& action) const {
  if (action.kind == Kind::Separator || action.kind == Kind::SaveAs ||
      action.kind == Kind::OpenAs) {
    return true;
  }
  if (action.window != top.className()) return false;
  // The main window is not closed this way; a program ends by a click in it.
  if (action.kind == Kind::Close) return stack_.size() > 1;
  const Control* c = top.Find(action.control);
  return c && CanDo(*c, PersonActionOf(action.kind), action.text);
}

// Carries out one action that Applicable accepted, so Find gives a control for each kind that uses
// one below. For the kinds without a control c stays null.
void Driver::Perform(Form& top, const Action& action) {
  if (observer_) observer_->BeforeAction(action);
  ++stats_.actions;
  Control* c = action.control.empty() ? nullptr : top.Find(action.control);
  // A recent file chosen in the main window's menu is opened as one chosen
  // in an open dialog is.
  if (action.kind == Kind::Click && stack_.size() == 1 &&
      action.control.rfind("Recente", 0) == 0 && action.control.size() == 8) {
    // "Recente3" has eight characters and ends in '3', so n is 2, the third file. "Recentes1" has
    // nine and is not taken for one. A digit 0 would wrap to a huge n and fail the test against
    // the list's size.
    const std::size_t n = std::size_t(action.control.back() - '1');
    const std::vector<std::string> files = RecentFiles();
    // This has to precede the click, which can open the file's window at once; ShowModal looks for
    // the pending opening as soon as that window appears.
    if (n < files.size()) BeginOpening(files[n]);
  }
  switch (action.kind) {
    case Kind::Set: top.EditText(*c, action.text); break;
    case Kind::Type: top.TypeText(*c, action.text); break;
    case Kind::Clear: top.EditText(*c, ""); break;
    case Kind::Pick: top.Pick(*c, action.text); break;
    case Kind::Click: top.Click(*c); break;
    case Kind::Close: top.Close(); break;
    case Kind::Separator:
      separator_ = SeparatorFromSymbol(action.text);
      subject_->SetSeparator(separator_);
      break;
    // Only queues the answer. It is used up when a later click makes the program ask for a name.
    case Kind::SaveAs: saveAnswers_.push_back(action.text); break;
    case Kind::OpenAs: openAnswers_.push_back(action.text); break;
  }
  // The text the control holds after the action is kept, not the action's own, as that is what
  // other windows and the memorial may repeat.
  if (c && (action.kind == Kind::Set || action.kind == Kind::Type) && LooksNotFinite(c->text())) {
    personNotFinite_.push_back(c->text());
  }
}

// An action in the top window may write into one below it, so all are checked. Only the top one is
// marked as such in a fault.
void Driver::Check() {
  for (const Form* form : stack_) {
    if (stop_) return;
    CheckForm(*form, form == stack_.back());
  }
}

// Looks for a text that seems not finite and that the person did not write, in memo lines, texts
// and list items. The first one found is reported and ends the check.
void Driver::CheckForm(const Form& form, bool onTop) {
  const std::vector<std::string>* captions = nullptr;
  for (const auto& [f, texts] : captions_) {
    if (f == &form) captions = &texts;
  }
  auto bad = [this](const std::string& text) { return LooksNotFinite(text) && !PersonWrote(text); };
  const auto& controls = form.controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const Control& c = *controls[i];
    std::string shown;
    int line = 0;
    if (c.kind() == ControlKind::Memo) {
      // Lines are tested one by one so that the fault can give the line, counted from 1; it stays
      // 0 for other controls.
      for (std::size_t k = 0; k < c.lines().size() && shown.empty(); ++k) {
        if (bad(c.lines()[k])) {
          shown = c.lines()[k];
          line = int(k) + 1;
        }
      }
    } else if (bad(c.text()) &&
               !(IsCaptionKind(c.kind()) && captions && c.text() == (*captions)[i])) {
      shown = c.text();
    }
    bool inItems = false;
    for (const std::string& item : c.items()) {
      if (!shown.empty()) break;
      if (bad(item)) {
        shown = item;
        inItems = true;
      }
    }
    if (!shown.empty()) {
      Fault f{Fault::Kind::NotFinite, c.name()};
      f.window = form.className();
      f.shown = shown;
      // An item is not a text an expectation can check.
      f.onTop = onTop && !inItems;
      f.line = line;
      return Found(std::move(f));
    }
  }
}

// The match works both ways, as a window may show a part of what was typed or set it in a longer
// text: with "-inf" remembered, both "inf" and "x = -inf" count as the person's.
bool Driver::PersonWrote(const std::string& text) const {
  for (const std::string& typed : personNotFinite_) {
    if (typed.find(text) != std::string::npos || text.find(typed) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// An absolute path, so InFolder leaves it alone. NextRandom cuts its last four characters to try
// the name without the suffix, so it has to end in ".pdf".
const char* const Driver::kUnwritablePath = "/nonexistent/dorva-fuzz/memorial.pdf";

// Gives the oldest waiting answer, or none if no SaveAs action came before. lastAnswer_ keeps it
// as typed, for the check of the name the program then writes to.
std::optional<std::string> Driver::AskSavePath(const std::string&, const std::string&) {
  if (saveAnswers_.empty()) return std::nullopt;
  lastAnswer_ = InFolder(saveAnswers_.front());
  saveAnswers_.pop_front();
  return lastAnswer_;
}

// Adds the suffix as the dialog's answer, "dados-2" giving "dados-2.dorva", while lastAnswer_
// stays without it; WriteDataFile adds it again before it compares.
std::optional<std::string> Driver::AskDataSavePath(const std::string& title,
                                                   const std::string& suggestedName) {
  const std::optional<std::string> path = AskSavePath(title, suggestedName);
  if (!path) return path;
  return WithSuffix(*path, kDataFileSuffix);
}

namespace {

std::vector<std::string> TextsOf(const Form& form) {
  std::vector<std::string> out;
  for (const Control* c : form.controls()) out.push_back(c->text());
  return out;
}

}  // namespace

// The opening is noted before the path is returned, while the window still shows what it did
// before the file. Without an open window there would be nothing to note it for.
std::optional<std::string> Driver::AskDataOpenPath(const std::string&) {
  if (openAnswers_.empty() || stack_.empty()) return std::nullopt;
  const std::string path = InFolder(openAnswers_.front());
  openAnswers_.pop_front();
  BeginOpening(path);
  return path;
}

// Records what CheckOpened needs afterwards: the asking window, its texts before the file, and how
// many messages this action had shown so far.
void Driver::BeginOpening(const std::string& path) {
  opening_ = PendingOpen{path, stack_.back(), TextsOf(*stack_.back()), messagesShown_.size(), {}};
  // The texts a file holds are the person's, whatever they look like, and
  // a combo's handler may find one of them is no number.
  if (const DataRead read = LoadDataFile(path); read.file) {
    for (const DataEntry& e : read.file->entries) {
      // Kept as the window would show it: "1.35" from a file with the full stop becomes "1,35"
      // under the comma, and a conversion message would name it in that form.
      opening_->typed.push_back(WithSeparator(e.text, read.file->separator, separator_));
      if (LooksNotFinite(e.text)) personNotFinite_.push_back(e.text);
    }
  }
}

void Driver::BadDataFile(const Form& form, std::string detail, std::string shown) {
  Fault f{Fault::Kind::BadDataFile, std::move(detail)};
  f.window = form.className();
  f.shown = std::move(shown);
  Found(std::move(f));
}

// Reads the text back and compares it with the window before it is saved. The file is written even
// when a fault was found, and the result is the real one of the write.
WriteResult Driver::WriteDataFile(const std::string& path, const std::string& text) {
  ++stats_.dataFiles;
  if (observer_) observer_->DataFileChecked();
  if (!stack_.empty()) {
    const Form& form = *stack_.back();
    DataRead read = ParseDataFile(text);
    if (!read.file) {
      BadDataFile(form, "the text saved does not read back (line " +
                            std::to_string(read.problem.line) + ": " + read.problem.what + ")",
                  text);
    } else {
      // The entries read carry their line in the text, which would otherwise count as a difference
      // from those taken off the window.
      for (DataEntry& e : read.file->entries) e.line = 0;
      if (!(*read.file == DataOf(form))) {
        BadDataFile(form, "the text saved is not what the window shows", text);
      } else if (path != WithSuffix(lastAnswer_, kDataFileSuffix)) {
        BadDataFile(form, "its file is not the name answered, ending with .dorva",
                    "answered " + QuoteText(lastAnswer_) + ", written to " + QuoteText(path));
      }
    }
  }
  return WriteWhole(path, text);
}

// Judges an opening once its outcome is known. With `opened` the form is a new window that must
// show the file; without it the form is the one that asked, and the file was either refused or
// read into it.
void Driver::CheckOpened(const Form& form, bool opened) {
  const PendingOpen pending = std::move(*opening_);
  // Cleared first, so that one opening is checked once, whichever way this returns.
  opening_.reset();
  // Asked for in another window, since closed: nothing left to look at.
  if (!opened && pending.form != &form) return;
  ++stats_.dataFiles;
  if (observer_) observer_->DataFileChecked();
  const DataRead read = LoadDataFile(pending.path);
  std::optional<DataProblem> problem;
  if (!read.file) {
    problem = read.problem;
  } else if (opened || form.className() != "TForm4") {
    // The file is held against the window meant to show it. The main window is left out when
    // nothing opened, as the data are never its own.
    problem = ProblemFor(*read.file, form);
  }
  if (opened && problem) {
    return BadDataFile(form, "a window opened from a file that does not fit it: " + problem->what,
                       pending.path);
  }
  // Only what was said since the opening began counts; a message from earlier in the same action
  // explains nothing about the file.
  const std::vector<std::string> said(messagesShown_.begin() + std::ptrdiff_t(pending.messages),
                                      messagesShown_.end());
  if (!opened && (problem || form.className() == "TForm4")) {
    // Not opened: the message says why (the main window names the
    // window it does not have), and the window is as it was.
    const bool told = std::any_of(said.begin(), said.end(), [&](const std::string& m) {
      // With the problem known, the message must match word for word. Without one, which happens
      // only in the main window, any message about a data file will do.
      return problem ? m == DataNotOpenedText(pending.path, *problem) : IsDataFileMessage(m);
    });
    if (!told) {
      return BadDataFile(form, "a file that could not be opened, and no message said why",
                         pending.path);
    }
    if (form.className() != "TForm4" && TextsOf(form) != pending.texts) {
      return BadDataFile(form, "a file that could not be opened changed the window",
                         pending.path);
    }
    return;
  }
  // From here the file was read and fits the window. A field it does not name is passed over, as
  // it may keep any text it had.
  const DataFile& file = *read.file;
  for (const Control* c : form.DataFields()) {
    const auto e = std::find_if(file.entries.begin(), file.entries.end(),
                                [c](const DataEntry& d) { return d.control == c->name(); });
    if (e == file.entries.end()) continue;
    const auto& items = c->items();
    // An item of the list must appear exactly as in the file; any other text follows the window's
    // separator. With a full-stop file and a comma window, "0.2" must show as "0,2", but an item
    // "1,4" stays "1,4".
    const bool item = std::find(items.begin(), items.end(), e->text) != items.end();
    const std::string expected =
        item ? e->text : WithSeparator(e->text, file.separator, form.separator());
    if (c->text() != expected) {
      return BadDataFile(form, c->name() + " does not show the text of the file",
                         "file " + QuoteText(expected) + ", window " + QuoteText(c->text()));
    }
  }
}

// Checks the memorial instead of producing it: first for numbers that are not finite, then the
// file name, then placeholders, then the results against the top window. The tests form a chain,
// so one memorial gives at most one fault.
WriteResult Driver::WriteMemorial(const Memorial& memorial, const std::string& path) {
  ++stats_.memorials;
  if (observer_) observer_->MemorialChecked();
  bool notFinite = false;
  for (const MemorialRow& row : MemorialRows(memorial)) {
    if (!LooksNotFinite(WithoutWords(row.text)) || PersonWrote(row.text)) continue;
    Fault f{Fault::Kind::NotFinite, "memorial"};
    f.window = stack_.empty() ? std::string() : stack_.back()->className();
    f.shown = row.text;
    Found(std::move(f));
    notFinite = true;
    break;
  }
  const std::string window = stack_.empty() ? std::string() : stack_.back()->className();
  auto bad = [&](std::string detail, std::string shown) {
    Fault f{Fault::Kind::BadMemorial, std::move(detail)};
    f.window = window;
    f.shown = std::move(shown);
    Found(std::move(f));
  };
  if (notFinite) {
    // Told above, as the rows show it.
  } else if (path != WithPdfSuffix(lastAnswer_) || WithPdfSuffix(path) != path) {
    // The path must be the answer with the suffix added, and adding it once more must change
    // nothing. An answer "memorial" thus has to arrive as "memorial.pdf".
    bad("its file is not the name answered, ending with .pdf",
        "answered " + QuoteText(lastAnswer_) + ", written to " + QuoteText(path));
  } else if (const auto found = MemorialPlaceholder(
                 memorial, [this](const std::string& text) { return PersonWrote(text); })) {
    bad(found->first, found->second);
  } else if (!stack_.empty()) {
    CheckResults(*stack_.back(), memorial);
  }
  return PretendWriteMemorial(memorial, path);
}

// Fails as a real write would when the target itself has a problem, but writes nothing, so a run
// leaves no memorials behind.
WriteResult PretendWriteMemorial(const Memorial&, const std::string& path) {
  if (const auto problem = TargetProblem(path)) return WriteResult::Failed(*problem);
  return WriteResult::Done();
}

// The first fault wins, as later ones may only follow from it. This does not leave the caller,
// which has to return by itself or go on to a harmless end.
void Driver::Found(Fault fault) {
  if (!fault_) fault_ = std::move(fault);
  stop_ = true;
}

// --- random actions ----------------------------------------------------

bool Driver::NextRandom(Form& top, Action* next) {
  // Every action handed out costs one, the planned ones included. False makes ShowModal set stop_
  // and so ends the whole run.
  if (budget_ <= 0) return false;
  --budget_;
  // A window filled in before: its next field, while it is still on top.
  while (!planned_.empty()) {
    // A planned action is dropped for good if its window is no longer on top or its control cannot
    // take it any more.
    Action a = std::move(planned_.front());
    planned_.pop_front();
    if (Applicable(top, a)) {
      *next = std::move(a);
      return true;
    }
  }
  // Now and then the person fills in the whole window with likely values, so
  // that calculations get past their readings.
  if (std::uniform_int_distribution<int>(0, 9)(rng_) == 0) {
    PlanFilling(top);
    if (!planned_.empty()) {
      *next = std::move(planned_.front());
      planned_.pop_front();
      return true;
    }
  }
  std::vector<const Control*> fields, combos, buttons;
  for (const Control* c : top.controls()) {
    if (CanDo(*c, PersonAction::Set)) fields.push_back(c);
    // A list is a candidate if its first item could be picked; the item itself is drawn later.
    if (!c->items().empty() && CanDo(*c, PersonAction::Pick, c->items().front())) {
      combos.push_back(c);
    }
    if (CanDo(*c, PersonAction::Click)) buttons.push_back(c);
  }
  const bool child = stack_.size() > 1;
  // In the main window the controls known to end the program are taken out 99 times in 100, so
  // most of the budget goes to work inside the windows.
  if (!child && std::uniform_int_distribution<int>(0, 99)(rng_) != 0) {
    std::erase_if(buttons, [this](const Control* c) { return quitters_.count(c->name()) > 0; });
  }
  // Weights of set, type, clear, pick, click, close, separator, save-as,
  // open-as.
  const std::array<double, 9> weights = {
      fields.empty() ? 0.0 : 4.0,  fields.empty() ? 0.0 : 2.0, fields.empty() ? 0.0 : 0.4,
      combos.empty() ? 0.0 : 2.0,  buttons.empty() ? 0.0 : 4.0, child ? 0.35 : 0.0,
      0.03,                        saveAnswers_.empty() ? 0.3 : 0.0,
      openAnswers_.empty() ? 0.3 : 0.0,
  };
  std::discrete_distribution<int> pickKind(weights.begin(), weights.end());
  // The list must not be empty, or size() - 1 would wrap round; the zero weights see to that.
  auto any = [this](const std::vector<const Control*>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(rng_)];
  };
  Action a;
  a.window = top.className();
  // The case numbers follow the order of the weights, so both have to change together.
  switch (pickKind(rng_)) {
    case 0: a.kind = Kind::Set; break;
    case 1: a.kind = Kind::Type; break;
    case 2: a.kind = Kind::Clear; break;
    case 3: a.kind = Kind::Pick; break;
    case 4: a.kind = Kind::Click; break;
    case 5: a.kind = Kind::Close; break;
    case 6: a.kind = Kind::Separator; break;
    case 7: a.kind = Kind::SaveAs; break;
    default: a.kind = Kind::OpenAs; break;
  }
  switch (a.kind) {
    case Kind::Set:
    case Kind::Type: {
      const Control* c = any(fields);
      a.control = c->name();
      a.text = RandomText(*c);
      break;
    }
    case Kind::Clear: a.control = any(fields)->name(); break;
    case Kind::Pick: {
      const Control* c = any(combos);
      a.control = c->name();
      a.text = c->items()[std::uniform_int_distribution<std::size_t>(0, c->items().size() - 1)(rng_)];
      break;
    }
    case Kind::Click: a.control = any(buttons)->name(); break;
    case Kind::Close: break;
    case Kind::Separator: a.text = separator_ == U',' ? "." : ","; break;
    case Kind::SaveAs:
      if (std::uniform_int_distribution<int>(0, 1)(rng_)) {
        // A data file of the driver's folder, now and then without ".dorva".
        a.text = "dados-" + std::to_string(std::uniform_int_distribution<int>(1, 3)(rng_));
        if (std::uniform_int_distribution<int>(0, 1)(rng_)) a.text += kDataFileSuffix;
        break;
      }
      // Now and then typed without ".pdf", which the program adds.
      a.text = kUnwritablePath;
      if (std::uniform_int_distribution<int>(0, 1)(rng_)) a.text.erase(a.text.size() - 4);
      break;
    case Kind::OpenAs: {
      // One of the data files saved (or not yet), or one never saved.
      const int n = std::uniform_int_distribution<int>(0, 3)(rng_);
      // 1 to 3 are the numbers SaveAs uses, so the file may exist by now; 0 gives a name SaveAs
      // never makes.
      a.text = n == 0 ? std::string("nenhum.dorva") : "dados-" + std::to_string(n) + kDataFileSuffix;
      break;
    }
  }
  *next = std::move(a);
  return true;
}

// Queues one action for each field that can be filled, in the window's order, memos aside.
// NextRandom hands them out one per call and tests the later ones again, as a handler may have
// changed the window meanwhile.
void Driver::PlanFilling(const Form& top) {
  const char sep = separator_ == U',' ? ',' : '.';
  for (const Control* c : top.controls()) {
    if (c->kind() == ControlKind::Memo || !CanDo(*c, PersonAction::Set)) continue;
    Action a;
    a.window = top.className();
    a.control = c->name();
    const auto& items = c->items();
    // Three times in four a list gets one of its items; otherwise a number is typed into it, like
    // into a plain field.
    if (!items.empty() && std::uniform_int_distribution<int>(0, 3)(rng_) != 0) {
      a.kind = Kind::Pick;
      a.text = items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_)];
    } else {
      a.kind = Kind::Set;
      a.text = kRealistic[std::uniform_int_distribution<std::size_t>(0, kRealistic.size() - 1)(rng_)];
      for (char& ch : a.text) {
        if (ch == ',') ch = sep;
      }
    }
    planned_.push_back(std::move(a));
  }
}

// Draws one of ten equal cases: likely values 30%, made-up numbers 20%, hostile texts 20%, and 10%
// each for list items, loose characters and extreme numbers. Numbers are put together with the
// comma and get their separator at the end.
std::string Driver::RandomText(const Control& control) {
  auto uniform = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); };
  const char sep = separator_ == U',' ? ',' : '.';
  const char other = sep == ',' ? '.' : ',';
  // Mostly the separator in force, sometimes the other one.
  auto withSeparator = [&](std::string text) {
    // One time in seven the other separator is used, so that texts wrong for the one in force are
    // tried too.
    const char to = uniform(0, 6) == 0 ? other : sep;
    for (char& ch : text) {
      if (ch == ',') ch = to;
    }
    return text;
  };
  std::string text;
  switch (uniform(0, 9)) {
    case 0:
    case 1:
    case 2:
      text = withSeparator(kRealistic[std::size_t(uniform(0, int(kRealistic.size()) - 1))]);
      break;
    case 3:
    case 4: {
      // A number of a random size and precision.
      text = uniform(0, 5) == 0 ? "-" : "";
      // A minus sign, 12, two decimals and an exponent give, for example, "-12,50E-3". Zero
      // decimals are possible and leave the comma at the end, as in "12,".
      text += std::to_string(uniform(0, 999));
      if (uniform(0, 1)) {
        text += ',';
        for (int n = uniform(0, 6); n > 0; --n) text += char('0' + uniform(0, 9));
      }
      if (uniform(0, 3) == 0) text += "E" + std::to_string(uniform(-330, 330));
      text = withSeparator(text);
      break;
    }
    case 5:
    case 6:
      text = withSeparator(kHostile[std::size_t(uniform(0, int(kHostile.size()) - 1))]);
      break;
    case 7: {
      // Items of this combo (or of none) and near misses of them.
      const auto& items = control.items();
      text = items.empty() ? "Selecionar"
                           : items[std::size_t(uniform(0, int(items.size()) - 1))];
      // Six of the seven draws alter the item; the last leaves it exact.
      switch (uniform(0, 6)) {
        case 0: text += " "; break;
        case 1: text = " " + text; break;
        case 2: text = withSeparator(text); break;
        case 3:
          for (char& ch : text) ch = Lower(ch);
          break;
        // The length is counted in bytes, from none to all, so the cut may fall inside an accented
        // letter.
        case 4: text = text.substr(0, std::size_t(uniform(0, int(text.size())))); break;
        case 5: text += "0"; break;
        default: break;
      }
      break;
    }
    case 8: {
      // Anything typed from a small alphabet.
      static const char* const alphabet[] = {"0", "1", "5", "9", ",", ".", "-", "+", "E",
                                             "e", " ", "a", "\t", "é", "²"};
      // Strings rather than characters, because "é" and "²" take two bytes each. The bound 14 is
      // the last index of the fifteen and has to follow the table.
      for (int n = uniform(0, 8); n > 0; --n) text += alphabet[uniform(0, 14)];
      break;
    }
    default: {
      // Long digit runs and extreme exponents.
      switch (uniform(0, 3)) {
        case 0: text = std::string(std::size_t(uniform(16, 400)), '9'); break;
        case 1: text = "0," + std::string(std::size_t(uniform(300, 400)), '0') + "1"; break;
        // Reaches far past the range of a double, which ends near 1E308, in both directions.
        case 2: text = "1E" + std::to_string(uniform(-5000, 5000)); break;
        default:
          // Stays close to that limit instead: exponents of 300 to 310 with either sign, so
          // "9,5E307" still fits a double and "9,5E309" does not.
          text = std::to_string(uniform(1, 9)) + "," + std::to_string(uniform(0, 99999)) + "E" +
                 std::to_string(uniform(300, 310) * (uniform(0, 1) ? 1 : -1));
          break;
      }
      text = withSeparator(text);
      break;
    }
  }
  return text;
}

}  // namespace dorva::fuzz
