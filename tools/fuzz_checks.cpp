/*
 * Turns actions into scenario lines and tab-separated records and back, puts faults into words,
 * and judges whether a text, a memorial or a message box is one the program may show. The same
 * command words serve the scenario line and the record. The judgements build on one another: a
 * memorial's prose is stripped of known harmless words before the search for nan and inf, and a
 * message that matches no fixed text is then tried as a conversion message and as a data-file
 * message. Expected messages come from the program's own message functions, are built on first use
 * and are kept for later calls.
 */
#include "tools/fuzz_checks.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/data_file.h"
#include "common/errors.h"
#include "common/file_write.h"
#include "common/memorial.h"
#include "common/number.h"
#include "tools/scenario.h"

namespace dorva::fuzz {

namespace {

using Kind = Action::Kind;

const char* CommandOf(Kind kind) {
  switch (kind) {
    case Kind::Set: return "set";
    case Kind::Type: return "type";
    case Kind::Clear: return "clear";
    case Kind::Pick: return "pick";
    case Kind::Click: return "click";
    case Kind::Close: return "close";
    case Kind::Separator: return "separator";
    case Kind::SaveAs: return "save-as";
    case Kind::OpenAs: return "open-as";
  }
  return "";
}

// Inverts CommandOf by trying the kinds one by one, so the words are spelt in one place. A new
// kind has to be added to this list too, or its records would be written but not read back.
// `*kind` is left alone when no word matches.
bool KindOfCommand(const std::string& command, Kind* kind) {
  for (Kind k : {Kind::Set, Kind::Type, Kind::Clear, Kind::Pick, Kind::Click, Kind::Close,
                 Kind::Separator, Kind::SaveAs, Kind::OpenAs}) {
    if (command == CommandOf(k)) {
      *kind = k;
      return true;
    }
  }
  return false;
}

// Changes ASCII letters alone and ignores the locale, so the bytes of an accented UTF-8 letter
// pass through unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Lowers `text` but not `word`, so `word` must be given in lower case. For "-INF" and "inf" the
// match is found at i = 1.
bool ContainsNoCase(const std::string& text, const char* word) {
  const std::size_t n = std::strlen(word);
  if (text.size() < n) return false;
  for (std::size_t i = 0; i + n <= text.size(); ++i) {
    std::size_t k = 0;
    while (k < n && Lower(text[i + k]) == word[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

}  // namespace

// The memorial's prose without the words that hold "inf" or "nan" and are
// no number.
std::string WithoutWords(std::string text) {
  // Done first because the words below are in lower case. The result is fit for testing, not for
  // showing.
  for (char& c : text) c = Lower(c);
  // Stems rather than whole words: "informa" also takes the start of "informações" and leaves
  // "ções", which holds neither inf nor nan.
  for (const char* word : {"inferior", "informa", "influ", "discriminant", "fctk,inf"}) {
    // Searches from the start again after each removal, so repeats go too; the loop ends because
    // the text gets shorter every time.
    for (std::size_t at; (at = text.find(word)) != std::string::npos;) {
      text.erase(at, std::strlen(word));
    }
  }
  return text;
}

// Doubling the backslash keeps a typed backslash followed by t apart from a real tab: the first
// becomes two backslashes and a t, the second one backslash and a t.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else out += c;
  }
  return out;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end has nothing to escape and is kept as it is.
    if (text[i] == '\\' && i + 1 < text.size()) {
      const char n = text[++i];
      // A character other than t or n stands for itself, which is how a doubled backslash becomes
      // one again.
      out += n == 't' ? '\t' : n == 'n' ? '\n' : n;
    } else {
      out += text[i];
    }
  }
  return out;
}

// --- actions -----------------------------------------------------------

std::string Action::ScenarioLine() const {
  std::string line = CommandOf(kind);
  if (!control.empty()) line += " " + control;
  // These kinds take an argument, so the quotes are written even around an empty text; without
  // them, picking an empty item would lose its argument.
  if (kind == Kind::Set || kind == Kind::Type || kind == Kind::Pick || kind == Kind::Separator ||
      kind == Kind::SaveAs || kind == Kind::OpenAs) {
    line += " " + QuoteText(text);
  }
  return line;
}

// Escapes the text alone. The window and control names go out raw and must hold no tab or line
// feed, or Decode would cut the fields in the wrong places.
std::string Action::Encode() const {
  return std::string(CommandOf(kind)) + "\t" + window + "\t" + control + "\t" + Escape(text);
}

bool Action::Decode(const std::string& line, Action* out) {
  std::array<std::string, 4> fields;
  std::size_t start = 0;
  for (std::size_t f = 0; f < fields.size(); ++f) {
    // The first three fields must end at a tab and the last takes the rest of the line. "set",
    // tab, "TMain" therefore fails at f = 1, while a line ending in its third tab gives an empty
    // text.
    const std::size_t tab = f + 1 < fields.size() ? line.find('\t', start) : line.size();
    if (tab == std::string::npos) return false;
    fields[f] = line.substr(start, tab - start);
    start = tab + 1;
  }
  // Filled apart from `*out`, so a malformed line leaves the caller's action unchanged.
  Action a;
  if (!KindOfCommand(fields[0], &a.kind)) return false;
  a.window = fields[1];
  a.control = fields[2];
  a.text = Unescape(fields[3]);
  *out = std::move(a);
  return true;
}

// --- checks ------------------------------------------------------------

const char* KindName(Fault::Kind kind) {
  switch (kind) {
    case Fault::Kind::None: return "none";
    case Fault::Kind::NotFinite: return "not finite";
    case Fault::Kind::ForeignMessage: return "foreign message";
    case Fault::Kind::InternalError: return "internal error";
    case Fault::Kind::Hang: return "hang";
    case Fault::Kind::Crash: return "crash";
    case Fault::Kind::BadMemorial: return "bad memorial";
    case Fault::Kind::BadDataFile: return "bad data file";
  }
  return "";
}

std::string Fault::Describe() const {
  switch (kind) {
    case Kind::None: return "no fault";
    case Kind::NotFinite:
      return window + "." + detail + " shows " + QuoteText(shown) + ", a value that is not finite";
    case Kind::ForeignMessage:
      return "a message box showed " + QuoteText(detail) + ", none of the program's messages";
    case Kind::InternalError:
      return "a handler met a fault of the program: " + QuoteText(detail);
    case Kind::Hang: return "an action ran past the time bound (" + detail + ")";
    case Kind::Crash: return "the program ended during an action (" + detail + ")";
    case Kind::BadMemorial:
      return "the memorial of " + window + ": " + detail + ", " + QuoteText(shown);
    case Kind::BadDataFile:
      return "the data file of " + window + ": " + detail + ", " + QuoteText(shown);
  }
  return "";
}

bool LooksNotFinite(const std::string& text) {
  return ContainsNoCase(text, "nan") || ContainsNoCase(text, "inf");
}

// Goes through the title, the sections with their lines, the warnings and the drawing captions,
// and stops at the first thing wrong. Within a line, the contents of the fields are tested before
// missing ones are looked for.
std::optional<std::pair<std::string, std::string>> MemorialPlaceholder(
    const Memorial& memorial, const std::function<bool(const std::string&)>& personWrote) {
  using Found = std::optional<std::pair<std::string, std::string>>;
  // `person`: a text the person entered, which may hold anything.
  auto placeholder = [&](const char* field, const std::string& text, bool person) -> Found {
    const char* what = nullptr;
    // Tested ahead of the exemption for the person's texts, so it is reported in an input's value
    // as well.
    if (text.find("(fora do intervalo)") != std::string::npos) {
      what = "\"(fora do intervalo)\"";
    } else if (person || personWrote(text)) {
      return std::nullopt;
    } else if (LooksNotFinite(WithoutWords(text))) {
      what = "nan or inf";
    } else if (text.find('?') != std::string::npos) {
      what = "\"?\"";
    } else if (text.find_first_of("{}") != std::string::npos) {
      what = "a brace of a formula template";
    }
    if (!what) return std::nullopt;
    return std::make_pair(std::string(what) + " in the " + field, text);
  };
  auto blank = [](const std::string& text) {
    return text.find_first_not_of(" \t\n") == std::string::npos;
  };
  // An empty field has nothing to show, so `about` carries another text of the same line, or the
  // section heading, to help find it.
  auto empty = [](const char* field, const std::string& about) -> Found {
    return std::make_pair(std::string("an empty ") + field, about);
  };
  if (blank(memorial.title)) return empty("title", "");
  if (Found f = placeholder("title", memorial.title, false)) return f;
  for (const MemorialSection& section : memorial.sections) {
    if (blank(section.heading)) return empty("section heading", "");
    if (Found f = placeholder("section heading", section.heading, false)) return f;
    for (const MemorialLine& line : section.lines) {
      using LK = MemorialLineKind;
      const bool input = line.kind == LK::Input;
      const std::string about = line.name.empty() ? line.formula : line.name;
      const std::pair<const char*, const std::string*> fields[] = {
          {"name", &line.name},       {"description", &line.what},
          {"formula", &line.formula}, {"substitution", &line.substituted},
          {"value", &line.result},    {"value shown", &line.shown},
          {"rounding", &line.shownHow}, {"unit", &line.unit},
      };
      for (const auto& [field, text] : fields) {
        // Compares addresses, not contents: on an input line the value and description are exempt
        // as such, while its name and unit are still tested even if they read the same.
        const bool person = input && (text == &line.result || text == &line.what);
        if (Found f = placeholder(field, *text, person)) return f;
      }
      switch (line.kind) {
        case LK::Input:
          if (blank(line.name)) return empty("input name", line.result);
          break;
        case LK::Step:
          if (blank(line.name)) return empty("step symbol", line.what);
          if (blank(line.result)) return empty("step value", about);
          // A formula of one quantity (KX = ξ) has no numbers of its own.
          if (!blank(line.formula) && blank(line.substituted) &&
              line.formula.find_first_of(" ()·/+^√²") != std::string::npos) {
            // A formula such as "a + b" gets here when its substitution is blank, because the
            // space or the plus shows that there was something to substitute.
            return empty("substitution", about);
          }
          break;
        case LK::Case:
          // A case keeps its condition in `formula` and its conclusion in `result`, so a blank
          // name is accepted here.
          if (blank(line.formula)) return empty("condition", line.result);
          if (blank(line.result)) return empty("case conclusion", about);
          break;
        case LK::Result:
        case LK::Verdict:
          if (blank(line.name)) return empty("result name", line.result);
          if (blank(line.result)) return empty("result value", about);
          break;
        case LK::Note:
        case LK::Warning:
        case LK::Choice:
          if (blank(line.result)) return empty("note", section.heading);
          break;
      }
    }
  }
  for (const std::string& warning : memorial.warnings) {
    if (blank(warning)) return empty("warning", "");
    // Not marked as the person's, so a warning that quotes an input passes only if `personWrote`
    // recognises it.
    if (Found f = placeholder("warning", warning, false)) return f;
  }
  // A blank caption is accepted, unlike a blank title, heading or warning.
  for (const MemorialDrawing& drawing : memorial.drawings) {
    if (Found f = placeholder("drawing caption", drawing.caption, false)) return f;
  }
  return std::nullopt;
}

std::optional<std::string> ConversionText(const std::string& message) {
  // Stands in for the quoted text: the message is built around it once and cut there into head and
  // tail, so a change of wording is followed. The marker must come through MessageBoxText
  // unchanged.
  static const std::string marker = "\x01";
  static const std::string pattern = MessageBoxText(ErrorMessage(ErrorKind::Conversion, marker));
  static const std::string head = pattern.substr(0, pattern.find(marker));
  static const std::string tail = pattern.substr(pattern.find(marker) + marker.size());
  // The length is tested first so that head and tail cannot share characters and the subtractions
  // cannot wrap. With "'" as head and "' is not a valid floating point value." as tail, a message
  // equal to the tail alone is one character too short.
  if (message.size() < head.size() + tail.size() || message.compare(0, head.size(), head) != 0 ||
      message.compare(message.size() - tail.size(), tail.size(), tail) != 0) {
    return std::nullopt;
  }
  return message.substr(head.size(), message.size() - head.size() - tail.size());
}

bool IsProgramMessage(const std::string& message) {
  static const std::vector<std::string> fixed = [] {
    std::vector<std::string> out;
    // The conversion kind is left out because its message varies with the text it quotes.
    for (ErrorKind k : {ErrorKind::ZeroDivide, ErrorKind::Invalid, ErrorKind::Overflow,
                        ErrorKind::IntZeroDivide}) {
      out.push_back(MessageBoxText(ErrorMessage(k)));
    }
    out.push_back(OutOfMemoryText());
    out.push_back(InternalErrorText());
    out.push_back(MemorialNotWrittenText());
    for (FileFailure why : {FileFailure::DiskFull, FileFailure::NoPermission,
                            FileFailure::NotRegularFile, FileFailure::TooLarge,
                            FileFailure::NoFolder}) {
      out.push_back(MemorialNotWrittenText(why));
    }
    return out;
  }();
  // Whole strings are compared, so a message that lacks its full stop does not match.
  return std::find(fixed.begin(), fixed.end(), message) != fixed.end() ||
         ConversionText(message).has_value() || IsDataFileMessage(message);
}

}  // namespace dorva::fuzz
