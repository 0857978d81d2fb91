/*
 * Plays a script of text commands against the program: they act on the topmost window and check
 * what it shows. Run builds a Program with the runner as its window host, and RunUntil takes one
 * line at a time through Execute, which splits it with Tokenize. A command that opens a modal
 * window comes back in through ShowModal, which runs further lines from the same cursor until that
 * window closes. These nested loops share the window stack, the cursor, the outcome and the queues
 * of messages and file names. The first error or failed expectation changes the outcome and so
 * stops every loop.
 */
#include "tools/scenario.h"

#include <memory>
#include <ostream>

#include "app/program.h"
#include "app/unit4.h"
#include "common/data_file.h"
#include "common/form.h"
#include "common/number.h"
#include "tools/person.h"

namespace dorva {

namespace {

// Takes plain digits only, so a sign or blank fails. Nine digits at most keep the value to
// 999999999, far inside long long, and *out is left alone on failure.
bool ParseCount(const std::string& s, long long* out) {
  if (s.empty() || s.size() > 9) return false;
  long long v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *out = v;
  return true;
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }

}  // namespace

// Writes a text the way Tokenize reads it, so a printed value can be pasted into a scenario: a tab
// shows as \t and a quote as \".
std::string QuoteText(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out += "\\\"";
    else if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else out += c;
  }
  return out + "\"";
}

// Blank lines are kept so that reported line numbers match the file: "a\n\nb\n" gives "a", "" and
// "b", and the final line break adds no fourth. A carriage return stays, and Tokenize skips it as
// a blank.
std::vector<std::string> ScenarioLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  // A byte-order mark before the first command is not part of it.
  if (!lines.empty() && lines.front().rfind("\xEF\xBB\xBF", 0) == 0) lines.front().erase(0, 3);
  return lines;
}

ScenarioRunner::ScenarioRunner(std::string fileName, std::vector<std::string> lines,
                               std::ostream& out, Screenshooter screenshooter)
    : fileName_(std::move(fileName)), lines_(std::move(lines)), out_(out),
      screenshooter_(std::move(screenshooter)) {}

ScenarioRunner::~ScenarioRunner() = default;

ScenarioRunner::Outcome ScenarioRunner::Run() {
  // program_ and stack_ point into this local object, so both are reset before it is destroyed at
  // the end of Run.
  Program program(*this);
  program.SetSeparator(U',');
  program_ = &program;
  stack_.push_back(&program.mainForm());
  RunUntil([] { return false; });
  // An error box that no expectation checked is a fault, not a pass.
  if (outcome_ == Outcome::Passed && !messages_.empty()) {
    // Reported at the last line, and only for a scenario still passing, so that an earlier failure
    // is not followed by a second one.
    current_ = lines_.size();
    Expectation(false, "every message checked by the end",
                "message " + QuoteText(messages_.front()) + " not checked");
    messages_.clear();
  }
  stack_.clear();
  program_ = nullptr;
  return outcome_;
}

void ScenarioRunner::ShowModal(Form& form) {
  // The window beneath stays on the stack even if it closes meanwhile, because RunUntil empties
  // the stack only when one window is left; so pop_back has this form to remove.
  stack_.push_back(&form);
  // Also returns when the lines run out or the outcome changes, with the form still open, so that
  // the calls below can unwind.
  RunUntil([&form] { return form.closed(); });
  stack_.pop_back();
}

// The box does not halt the script: its text waits here for expect-message, and one left over
// fails a scenario that passed until then.
void ScenarioRunner::ShowError(const std::string& text) { messages_.push_back(text); }

// The answer must be queued by save-as before the command that leads to the question. Memorials
// and data files draw on the same queue, so the order of save-as lines decides which gets which
// name.
std::optional<std::string> ScenarioRunner::AskSavePath(const std::string&, const std::string&) {
  if (saveAnswers_.empty()) return std::nullopt;
  std::string path = WithPdfSuffix(InFolder(std::move(saveAnswers_.front())));
  saveAnswers_.pop_front();
  return path;
}

std::optional<std::string> ScenarioRunner::AskDataSavePath(const std::string&,
                                                           const std::string&) {
  if (saveAnswers_.empty()) return std::nullopt;
  std::string path = WithSuffix(InFolder(std::move(saveAnswers_.front())), kDataFileSuffix);
  saveAnswers_.pop_front();
  return path;
}

std::optional<std::string> ScenarioRunner::AskDataOpenPath(const std::string&) {
  if (openAnswers_.empty()) return std::nullopt;
  std::string path = InFolder(std::move(openAnswers_.front()));
  openAnswers_.pop_front();
  return path;
}

// With folder_ "out", a.pdf becomes out/a.pdf; an absolute or empty name is kept.
std::string ScenarioRunner::InFolder(std::string name) const {
  if (folder_.empty() || name.empty() || name.front() == '/') return name;
  return folder_ + "/" + name;
}

WriteResult ScenarioRunner::WriteDataFile(const std::string& path, const std::string& text) {
  if (dataWriter_) return dataWriter_(path, text);
  return WindowHost::WriteDataFile(path, text);
}

WriteResult ScenarioRunner::WriteMemorial(const Memorial& memorial, const std::string& path) {
  if (memorialWriter_) return memorialWriter_(memorial, path);
  return WriteResult::Failed(TargetProblem(path).value_or(FileFailure::Unknown));
}

void ScenarioRunner::RunUntil(const std::function<bool()>& done) {
  // done is asked before each line, so the line after the one that closes a modal window goes to
  // the window beneath.
  while (outcome_ == Outcome::Passed && cursor_ < lines_.size() && !done()) {
    current_ = cursor_ + 1;
    const std::string line = lines_[cursor_++];
    Execute(line);
    // The main window closed: the program has ended.
    if (!stack_.empty() && stack_.front()->closed() && stack_.size() == 1) stack_.clear();
  }
}

Form* ScenarioRunner::Top() const { return stack_.empty() ? nullptr : stack_.back(); }

void ScenarioRunner::Error(const std::string& reason) {
  if (outcome_ != Outcome::Passed) return;
  out_ << "ERROR " << fileName_ << ":" << current_ << ": " << reason << "\n";
  outcome_ = Outcome::ScenarioError;
}

void ScenarioRunner::Expectation(bool held, const std::string& expected,
                                 const std::string& got) {
  if (held) {
    ++passed_;
    return;
  }
  ++failed_;
  out_ << "FAIL " << fileName_ << ":" << current_ << ": expected " << expected << ", got "
       << got << "\n";
  outcome_ = Outcome::Failed;
}

bool ScenarioRunner::Tokenize(const std::string& line, std::vector<Token>* tokens) {
  std::size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    Token token;
    if (c == '"') {
      token.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char q = line[i];
        if (q == '"') {
          closed = true;
          ++i;
          break;
        }
        if (q == '\\' && i + 1 < line.size()) {
          char n = line[i + 1];
          if (n == '"' || n == '\\') {
            token.text += n;
            i += 2;
            continue;
          }
          if (n == 't') {
            token.text += '\t';
            i += 2;
            continue;
          }
        }
        token.text += q;
        ++i;
      }
      if (!closed) {
        Error("unterminated text");
        return false;
      }
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        Error("text must be followed by a blank");
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          Error("unexpected double quote");
          return false;
        }
        token.text += line[i++];
      }
    }
    tokens->push_back(std::move(token));
  }
  return true;
}

// Looks in the top window only, and does not ask whether the control is shown or enabled, so
// expectations can read hidden ones.
Control* ScenarioRunner::Named(const Token& token) {
  Form* top = Top();
  if (!top) {
    Error("no window is open");
    return nullptr;
  }
  if (token.quoted) {
    Error("a control name is written without quotes");
    return nullptr;
  }
  Control* control = top->Find(token.text);
  if (!control) Error("no control " + token.text + " in " + top->className());
  return control;
}

Control* ScenarioRunner::Reachable(const Token& token, PersonAction action,
                                   const std::string& item) {
  Control* control = Named(token);
  if (!control) return nullptr;
  if (std::string why = CannotDo(*control, action, item); !why.empty()) {
    Error(why);
    return nullptr;
  }
  return control;
}

void ScenarioRunner::Dump(Form& form) {
  out_ << "window " << form.className() << " " << QuoteText(form.caption()) << "\n";
  for (const Control* c : form.controls()) {
    out_ << "  " << c->name() << " (" << KindName(c->kind()) << ") shown=" << YesNo(c->shown())
         << " enabled=" << YesNo(c->enabled());
    if (c->kind() == ControlKind::Memo) {
      out_ << " lines=" << c->lines().size() << "\n";
      for (const std::string& l : c->lines()) out_ << "    " << QuoteText(l) << "\n";
    } else {
      out_ << " " << QuoteText(c->text()) << "\n";
    }
  }
  for (const Hint& h : form.Hints()) out_ << "  hint " << QuoteText(h.text) << "\n";
}

void ScenarioRunner::Execute(const std::string& line) {
  std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string::npos || line[first] == '#') return;
  std::vector<Token> t;
  if (!Tokenize(line, &t)) return;
  // t[0] exists: the line has a character that is neither blank nor the start of a comment, and
  // Tokenize makes a word of it or fails.
  const std::string& cmd = t[0].text;
  // n leaves out the command word. Each branch calls args before it touches t[1] and beyond, so a
  // short line ends in an error rather than an index past the end.
  auto args = [&](std::size_t n, const char* shape) {
    if (t.size() != n + 1) {
      Error(cmd + " takes " + shape);
      return false;
    }
    return true;
  };
  auto text = [&](std::size_t i) {
    if (!t[i].quoted) {
      Error("a text is written in double quotes");
      return false;
    }
    return true;
  };
  Form* top = Top();

  if (cmd == "separator") {
    if (!args(1, "a text") || !text(1)) return;
    if (program_) program_->SetSeparator(SeparatorFromSymbol(t[1].text));
  } else if (cmd == "set") {
    if (!args(2, "a control and a text") || !text(2)) return;
    if (Control* c = Reachable(t[1], PersonAction::Set)) top->EditText(*c, t[2].text);
  } else if (cmd == "type") {
    if (!args(2, "a control and a text") || !text(2)) return;
    if (Control* c = Reachable(t[1], PersonAction::Type)) top->TypeText(*c, t[2].text);
  } else if (cmd == "clear") {
    if (!args(1, "a control")) return;
    if (Control* c = Reachable(t[1], PersonAction::Clear)) top->EditText(*c, "");
  } else if (cmd == "pick") {
    if (!args(2, "a combo and an item") || !text(2)) return;
    if (Control* c = Reachable(t[1], PersonAction::Pick, t[2].text)) top->Pick(*c, t[2].text);
  } else if (cmd == "click") {
    if (!args(1, "a control")) return;
    // The click may open a modal window and run many more lines before it returns, so top and c
    // are not used after it.
    if (Control* c = Reachable(t[1], PersonAction::Click)) top->Click(*c);
  } else if (cmd == "close") {
    if (!args(0, "nothing")) return;
    if (!top) return Error("no window is open");
    top->Close();
  } else if (cmd == "expect") {
    if (!args(2, "a control and a text") || !text(2)) return;
    Control* c = Named(t[1]);
    if (c) Expectation(c->text() == t[2].text, QuoteText(t[2].text), QuoteText(c->text()));
  } else if (cmd == "expect-shown" || cmd == "expect-enabled") {
    if (!args(2, "a control and yes or no")) return;
    if (t[2].quoted || (t[2].text != "yes" && t[2].text != "no")) return Error("yes or no");
    Control* c = Named(t[1]);
    if (!c) return;
    bool want = t[2].text == "yes";
    bool got = cmd == "expect-shown" ? c->shown() : c->enabled();
    std::string what = cmd == "expect-shown" ? " shown " : " enabled ";
    Expectation(want == got, c->name() + what + YesNo(want), YesNo(got));
  } else if (cmd == "expect-lines") {
    if (!args(2, "a memo and a count")) return;
    long long n = 0;
    if (t[2].quoted || !ParseCount(t[2].text, &n)) return Error("a count of lines");
    Control* c = Named(t[1]);
    if (!c) return;
    if (c->kind() != ControlKind::Memo) return Error(c->name() + " is not a memo");
    Expectation(static_cast<long long>(c->lines().size()) == n,
                std::to_string(n) + " lines", std::to_string(c->lines().size()));
  } else if (cmd == "expect-line") {
    if (!args(3, "a memo, a line number and a text") || !text(3)) return;
    long long k = 0;
    if (t[2].quoted || !ParseCount(t[2].text, &k) || k < 1) return Error("a line number from 1");
    Control* c = Named(t[1]);
    if (!c) return;
    if (c->kind() != ControlKind::Memo) return Error(c->name() + " is not a memo");
    const auto& lines = c->lines();
    if (static_cast<std::size_t>(k) > lines.size()) {
      return Expectation(false, "line " + std::to_string(k) + " " + QuoteText(t[3].text),
                         std::to_string(lines.size()) + " lines");
    }
    const std::string& got = lines[static_cast<std::size_t>(k - 1)];
    Expectation(got == t[3].text, QuoteText(t[3].text), QuoteText(got));
  } else if (cmd == "expect-top") {
    if (!args(1, "a window class")) return;
    std::string got = top ? top->className() : std::string("no window");
    Expectation(got == t[1].text, t[1].text + " on top", got);
  } else if (cmd == "expect-message") {
    if (!args(1, "a text") || !text(1)) return;
    if (messages_.empty()) {
      return Expectation(false, "message " + QuoteText(t[1].text), "no message");
    }
    std::string got = messages_.front();
    // Taken off before comparing, so each expect-message uses up one box, oldest first, and a
    // mismatch is not reported again as unchecked.
    messages_.pop_front();
    Expectation(got == t[1].text, "message " + QuoteText(t[1].text), QuoteText(got));
  } else if (cmd == "expect-no-message") {
    if (!args(0, "nothing")) return;
    if (messages_.empty()) return Expectation(true, "", "");
    std::string got = messages_.front();
    messages_.pop_front();
    Expectation(false, "no message", "message " + QuoteText(got));
  } else if (cmd == "expect-hint") {
    if (!args(1, "a text") || !text(1)) return;
    if (!top) return Error("no window is open");
    const std::vector<Hint> hints = top->Hints();
    bool found = false;
    std::string got;
    for (const Hint& h : hints) {
      // Part of a hint is enough, in any of the hints: "min" matches "As min". The texts are
      // gathered in got so that a failure lists what was there.
      if (h.text.find(t[1].text) != std::string::npos) found = true;
      got += (got.empty() ? "" : ", ") + QuoteText(h.text);
    }
    Expectation(found, "a hint containing " + QuoteText(t[1].text),
                hints.empty() ? std::string("no hint") : got);
  } else if (cmd == "expect-no-hint") {
    if (!args(0, "nothing")) return;
    if (!top) return Error("no window is open");
    const std::vector<Hint> hints = top->Hints();
    Expectation(hints.empty(), "no hint",
                hints.empty() ? std::string() : "hint " + QuoteText(hints.front().text));
  } else if (cmd == "dump") {
    if (!args(0, "nothing")) return;
    if (!top) return Error("no window is open");
    Dump(*top);
  } else if (cmd == "save-as") {
    if (!args(1, "a file name") || !text(1)) return;
    // Only queued here: the folder and the suffix are added when the program asks.
    saveAnswers_.push_back(t[1].text);
  } else if (cmd == "open-as") {
    if (!args(1, "a file name") || !text(1)) return;
    openAnswers_.push_back(t[1].text);
  } else if (cmd == "screenshot") {
    if (!args(1, "a file name") || !text(1)) return;
    if (!top) return Error("no window is open");
    if (!screenshooter_) return Error("this runner was built without screenshots");
    if (!screenshooter_(*top, t[1].text)) Error("could not write " + QuoteText(t[1].text));
  } else {
    Error("unknown command " + cmd);
  }
}

}  // namespace dorva
