// The checks of the random-action driver (tools/fuzz.h) that need no run:
// an action as a scenario line and as a record, a broken check, and the
// tests a text, a message or a memorial must pass.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace dorva {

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

// The memorial's prose without the words that hold "inf" or "nan" and are
// no number.
std::string WithoutWords(std::string text);

}  // namespace fuzz
}  // namespace dorva
