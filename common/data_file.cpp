/*
 * Writes and reads a window's fields as a line-based text: a head line with format version, window
 * and caption, then the decimal separator, then one line per field. Reading goes line by line and
 * stops at the first problem, returned with its line number; an empty problem text means success.
 * QuoteData and LineReader::Text are inverses, so an escape added to one needs its counterpart in
 * the other. The last functions word the messages a person sees and keep the list of recent files.
 */
#include "common/data_file.h"

#include <algorithm>
#include <map>

#include "common/file_read.h"
#include "common/number.h"
#include "common/utf8.h"

namespace dorva {

namespace {

constexpr std::string_view kHead = "DORVA dados ";
constexpr std::string_view kBom = "\xEF\xBB\xBF";

const char* const kNotDataFile = "não é um arquivo de dados do DORVA";

bool IsNameChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Reads the words and quoted texts of one line, from `at`.
class LineReader {
 public:
  // Keeps a view, so the line must outlive the reader; `at` may equal the line's length but not
  // exceed it.
  LineReader(std::string_view line, std::size_t at) : line_(line), at_(at) {}

  void SkipBlanks() {
    while (at_ < line_.size() && IsBlank(line_[at_])) ++at_;
  }
  bool AtEnd() {
    SkipBlanks();
    return at_ == line_.size();
  }
  // A word of letters, digits and underscores (empty when none is there).
  std::string Word() {
    SkipBlanks();
    const std::size_t start = at_;
    while (at_ < line_.size() && IsNameChar(line_[at_])) ++at_;
    return std::string(line_.substr(start, at_ - start));
  }
  // A quoted text; false with `why` when there is none or it is malformed.
  bool Text(std::string* out, std::string* why) {
    SkipBlanks();
    if (at_ == line_.size() || line_[at_] != '"') {
      *why = "falta o texto entre aspas";
      return false;
    }
    ++at_;
    // A failure further on leaves the part read so far in `out`.
    out->clear();
    while (at_ < line_.size()) {
      const char c = line_[at_++];
      if (c == '"') {
        // A closing quote must be followed by a blank or the end of the line, so "a"b is refused
        // and not read as two pieces.
        if (at_ < line_.size() && !IsBlank(line_[at_])) {
          *why = "sobra texto depois das aspas";
          return false;
        }
        return true;
      }
      if (c != '\\') {
        *out += c;
        continue;
      }
      // A backslash as the last character has nothing to escape; the text is then reported as
      // unclosed.
      if (at_ == line_.size()) break;
      const char e = line_[at_++];
      switch (e) {
        case '"':
        case '\\': *out += e; break;
        case 't': *out += '\t'; break;
        case 'n': *out += '\n'; break;
        case 'r': *out += '\r'; break;
        case 'x': {
          // Both digits must lie within the line before either is read. \x1F gives 1 * 16 + 15 =
          // 31.
          const int hi = at_ + 1 < line_.size() ? HexDigit(line_[at_]) : -1;
          const int lo = hi >= 0 ? HexDigit(line_[at_ + 1]) : -1;
          if (lo < 0) {
            *why = "\\x sem dois algarismos hexadecimais";
            return false;
          }
          *out += static_cast<char>(hi * 16 + lo);
          at_ += 2;
          break;
        }
        // The message quotes the whole character after the backslash, even one of several bytes.
        // The view starts at that character, so it is not empty, and callers have already checked
        // with NotText that the line is UTF-8.
        default:
          *why = std::string("\\") + CharToUtf8(Utf8ToU32(line_.substr(at_ - 1)).front()) +
                 " não é um escape conhecido";
          return false;
      }
    }
    *why = "texto sem aspas de fechamento";
    return false;
  }

 private:
  std::string_view line_;
  std::size_t at_;
};

// What keeps a line from being text: a control character (a tab aside) or
// bytes that are not UTF-8.
std::optional<std::string> NotText(std::string_view line) {
  for (char c : line) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters
    // without this cast.
    const unsigned char u = static_cast<unsigned char>(c);
    if ((u < 0x20 && c != '\t') || u == 0x7F) {
      return "caractere de controle (código " + std::to_string(u) + ")";
    }
  }
  if (!IsUtf8(line)) return std::string("não é texto UTF-8");
  return std::nullopt;
}

DataRead Problem(int line, std::string what) {
  DataRead r;
  r.problem = {line, std::move(what)};
  return r;
}

DataRead Unreadable(int line, const std::string& why) {
  return Problem(line, "a linha não pôde ser lida: " + why);
}

// The first line: the format, its version, the window and its caption.
DataRead ReadHead(std::string_view line, DataFile* file) {
  if (line.substr(0, kHead.size()) != kHead) return Problem(1, kNotDataFile);
  std::size_t at = kHead.size();
  std::size_t digits = 0;
  while (at + digits < line.size() && line[at + digits] >= '0' && line[at + digits] <= '9') {
    ++digits;
  }
  // The test for no digits comes first, so line[at] is read only when it exists. Six digits at
  // most keep std::stoi within range, and a leading zero rules out both "0" and "01".
  if (digits == 0 || digits > 6 || line[at] == '0' ||
      (at + digits < line.size() && !IsBlank(line[at + digits]))) {
    return Problem(1, kNotDataFile);
  }
  const std::string version(line.substr(at, digits));
  // Tested before the rest of the line is looked at, so a newer format is reported as such even if
  // its head line has changed in ways this reader cannot follow.
  if (std::stoi(version) > kDataFileVersion) {
    return Problem(1, "foi gravado por uma versão mais nova do DORVA (formato " + version +
                          "; esta versão lê o formato " + std::to_string(kDataFileVersion) +
                          ")");
  }
  if (const auto why = NotText(line)) return Unreadable(1, *why);
  LineReader reader(line, at + digits);
  file->window = reader.Word();
  if (file->window.empty()) return Unreadable(1, "falta o nome da janela");
  std::string why;
  // The caption may be missing, since FormatDataFile writes none when it is empty.
  if (!reader.AtEnd() && !reader.Text(&file->caption, &why)) return Unreadable(1, why);
  if (!reader.AtEnd()) return Unreadable(1, "sobra texto depois do título da janela");
  return {};
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Both openings include the quote before the file name. IsDataFileMessage recognises messages by
// them, so the texts must be built from these constants.
const char* const kNotOpened = "Não foi possível abrir o arquivo \"";
const char* const kNotWritten = "Não foi possível gravar os dados no arquivo \"";

}  // namespace

std::string QuoteData(std::string_view text) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char u = static_cast<unsigned char>(text[i]);
    if (u >= 0x80) {
      // A whole UTF-8 character stays as it is; a byte that is none is escaped.
      std::size_t length = 1;
      // Takes the first byte and up to three continuation bytes after it, the longest a UTF-8
      // character can be.
      while (length < 4 && i + length < text.size() &&
             (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80) {
        ++length;
      }
      // Shortens the piece until it is exactly one character. For é (C3 A9) followed by a stray
      // 80, three bytes fail and two succeed; a lone FF goes down to 0 and is escaped below.
      for (; length > 0; --length) {
        if (IsUtf8(text.substr(i, length)) && Utf8ToU32(text.substr(i, length)).size() == 1) break;
      }
      if (length > 0) {
        out += text.substr(i, length);
        i += length;
        continue;
      }
    }
    switch (u) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default:
        // Control characters must be escaped because NotText refuses them raw. Bytes from 0x80 up
        // get here only when they form no character.
        if (u < 0x20 || u >= 0x7F) {
          out += "\\x";
          // High half first, as the reader expects: 31 is written as 1F.
          out += hex[u >> 4];
          out += hex[u & 15];
        } else {
          out += static_cast<char>(u);
        }
    }
    ++i;
  }
  return out + "\"";
}

std::string FormatDataFile(const DataFile& file) {
  std::string out = std::string(kHead) + std::to_string(kDataFileVersion) + " " + file.window;
  if (!file.caption.empty()) out += " " + QuoteData(file.caption);
  // The separator goes before the entries because ParseDataFile refuses a field that comes ahead
  // of it.
  out += "\nseparador " + QuoteData(CharToUtf8(file.separator)) + "\n";
  for (const DataEntry& e : file.entries) {
    out += (e.pick ? "pick " : "set ") + e.control + " " + QuoteData(e.text) + "\n";
  }
  return out;
}

DataRead ParseDataFile(std::string_view text) {
  // Some editors put a byte order mark at the start; left in place, it would keep the head from
  // matching.
  if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
  DataFile file;
  bool haveSeparator = false;
  int separatorLine = 0;
  std::map<std::string, int> seen;  // control, line
  int number = 0;
  std::size_t start = 0;
  // The second condition lets an empty text through once, so that it fails in ReadHead as no data
  // file.
  while (start < text.size() || number == 0) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // May go one past the end after a last line without a line feed, which ends the loop.
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (number == 1) {
      if (DataRead head = ReadHead(line, &file); !head.problem.what.empty()) return head;
      continue;
    }
    // Comes before comments are skipped, so a comment must be valid text too.
    if (const auto why = NotText(line)) return Unreadable(number, *why);
    LineReader reader(line, 0);
    if (reader.AtEnd()) continue;
    reader.SkipBlanks();
    // AtEnd has just found something other than blanks, so the search cannot fail. A comment may
    // be indented.
    if (line[line.find_first_not_of(" \t")] == '#') continue;
    const std::string command = reader.Word();
    std::string why;
    if (command == "separador") {
      std::string symbol;
      if (!reader.Text(&symbol, &why)) return Unreadable(number, why);
      if (!reader.AtEnd()) return Unreadable(number, "sobra texto depois do separador");
      if (haveSeparator) {
        return Problem(number, "o separador decimal já foi dado na linha " +
                                   std::to_string(separatorLine));
      }
      const std::u32string chars = Utf8ToU32(symbol);
      // The size is tested first, so front() is not called on an empty separator.
      if (chars.size() != 1 || !IsUsableSeparator(chars.front())) {
        return Problem(number, "o separador decimal " + QuoteData(symbol) +
                                   " não serve: um só caractere, que não seja algarismo, "
                                   "sinal, E nem espaço");
      }
      file.separator = chars.front();
      haveSeparator = true;
      separatorLine = number;
    } else if (command == "set" || command == "pick") {
      DataEntry entry;
      entry.pick = command == "pick";
      entry.line = number;
      entry.control = reader.Word();
      if (entry.control.empty()) return Unreadable(number, "falta o nome do campo");
      if (!reader.Text(&entry.text, &why)) return Unreadable(number, why);
      if (!reader.AtEnd()) return Unreadable(number, "sobra texto depois do texto do campo");
      // The entry is read in full first, so a malformed line is reported as malformed even when
      // the separator is missing as well.
      if (!haveSeparator) {
        return Problem(number, "falta a linha do separador decimal antes dos campos");
      }
      // When the control is already there, emplace changes nothing and returns the earlier entry,
      // whose line goes into the message. A set and a pick of one control also count as a repeat.
      const auto [it, added] = seen.emplace(entry.control, number);
      if (!added) {
        return Problem(number, "o campo " + entry.control + " já foi dado na linha " +
                                   std::to_string(it->second));
      }
      file.entries.push_back(std::move(entry));
    } else {
      // A line that starts with no word is quoted by its first 20 bytes. If the cut splits a
      // character, QuoteData escapes the leftover bytes.
      const std::string said = command.empty() ? std::string(line.substr(0, 20)) : command;
      return Unreadable(number, QuoteData(said) + " não é separador, set nem pick");
    }
  }
  if (!haveSeparator) return Problem(2, "falta a linha do separador decimal");
  DataRead r;
  r.file = std::move(file);
  return r;
}

DataRead LoadDataFile(const std::string& path) {
  const ReadResult read = ReadWhole(path, kDataFileLimit);
  if (!read) return Problem(0, FailureText(read.failure));
  // A truncated file is parsed as well, but only to learn whether its first line is wrong. Its
  // entries are never returned, since the cut may have dropped some.
  DataRead parsed = ParseDataFile(read.bytes);
  if (!read.truncated) return parsed;
  // Whatever its first line says, a file this large is no data file.
  if (parsed.problem.line == 1) return parsed;
  return Problem(0, "o arquivo é grande demais para um arquivo de dados (mais de 1 MB)");
}

std::vector<std::string> WithRecentFile(std::vector<std::string> files, const std::string& path) {
  // Erasing first moves a known path to the front instead of listing it twice. The list runs from
  // newest to oldest, so the cut below drops the oldest.
  std::erase(files, path);
  files.insert(files.begin(), path);
  if (files.size() > kMaxRecentFiles) files.resize(kMaxRecentFiles);
  return files;
}

std::string DataNotOpenedText(const std::string& path, const DataProblem& problem) {
  std::string out = kNotOpened + FileNameOf(path) + "\"";
  if (problem.line > 0) out += " (linha " + std::to_string(problem.line) + ")";
  return out + ": " + problem.what + ".";
}

std::string DataNotWrittenText(const std::string& path, FileFailure failure) {
  const std::string head = kNotWritten + FileNameOf(path) + "\".";
  const std::string cause = FailureText(failure);
  // Without a known cause, the message gives advice in its place.
  if (cause.empty()) return head + " Verifique a pasta e as permissões e tente de novo.";
  return head + " Motivo: " + cause + ".";
}

bool IsDataFileMessage(std::string_view message) {
  return message.rfind(kNotOpened, 0) == 0 || message.rfind(kNotWritten, 0) == 0;
}

}  // namespace dorva
