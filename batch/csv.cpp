/*
 * Reads a table of text cells from a stream record by record and formats rows back into lines of
 * the same two dialects. The header must be read first: it picks the delimiter that splits each
 * later record, and the bytes it consumed to decide are queued and parsed again. Both the header
 * and the later rows go through one character loop, which draws on that queue before the stream
 * and keeps the line count used in messages. A fault is either fatal or confined to one row, after
 * which reading can go on.
 */
#include "batch/csv.h"

#include <algorithm>

#include "common/utf8.h"

namespace dorva::batch {

// The delimiter and the decimal separator never coincide within a dialect, so 1,5;2 splits into
// 1,5 and 2 without quotes.
char Delimiter(Dialect dialect) { return dialect == Dialect::Semicolon ? ';' : ','; }
char32_t DecimalSeparator(Dialect dialect) {
  return dialect == Dialect::Semicolon ? U',' : U'.';
}

namespace {

constexpr int kEnd = -1;

std::string Where(long line) { return "linha " + std::to_string(line) + ": "; }

}  // namespace

// Bytes come back as 0 to 255, so a 0xFF byte is not mistaken for kEnd.
int CsvReader::Get() {
  if (!pending_.empty() && pendingAt_ < pending_.size()) {
    return static_cast<unsigned char>(pending_[pendingAt_++]);
  }
  const auto c = in_.rdbuf()->sbumpc();
  return c == std::char_traits<char>::eof() ? kEnd : static_cast<unsigned char>(c);
}

// Must follow the same order as Get: the queue may end in CR while its LF is still in the stream.
int CsvReader::Peek() {
  if (!pending_.empty() && pendingAt_ < pending_.size()) {
    return static_cast<unsigned char>(pending_[pendingAt_]);
  }
  const auto c = in_.rdbuf()->sgetc();
  return c == std::char_traits<char>::eof() ? kEnd : static_cast<unsigned char>(c);
}

CsvReader::Got CsvReader::ReadRecord(std::vector<std::string>& cells, std::string& error) {
  cells.clear();
  recordLine_ = line_;
  std::string cell;
  std::size_t size = 0;
  bool any = false;        // a character of this record was read
  bool inQuotes = false;   // inside a quoted cell
  bool quoted = false;     // the cell began with a quote
  bool tooLong = false;
  for (;;) {
    int c = Get();
    if (c == kEnd) {
      if (inQuotes) {
        error = Where(recordLine_) + "as aspas abertas não se fecham até o fim do arquivo";
        return Got::Fatal;
      }
      if (!any) return Got::End;
      break;
    }
    any = true;
    if (c == 0) {
      error = Where(line_) + "byte nulo: o arquivo não é um texto CSV";
      return Got::Fatal;
    }
    // Counts raw bytes, quotes and delimiters included. Going over the limit only stops storing;
    // the loop still runs to the record's end, so the next call starts on a fresh record.
    if (++size > kMaxRecord) tooLong = true;
    if (c == '\r' && Peek() == '\n') continue;  // CRLF reads as LF
    if (inQuotes) {
      if (c == '"') {
        if (Peek() == '"') {
          Get();
          if (!tooLong) cell += '"';
        } else {
          inQuotes = false;
        }
        continue;
      }
      // A line end inside a cell, of any kind, is kept as LF.
      if (c == '\n' || c == '\r') {
        ++line_;
        c = '\n';
      }
      if (!tooLong) cell += static_cast<char>(c);
      continue;
    }
    // A quote opens a quoted cell only at its start; ab"c keeps the quote as text.
    if (c == '"' && cell.empty() && !quoted) {
      inQuotes = quoted = true;
      continue;
    }
    if (c == delimiter_) {
      if (!tooLong) cells.push_back(std::move(cell));
      cell.clear();
      quoted = false;
      continue;
    }
    if (c == '\n' || c == '\r') {
      ++line_;
      break;
    }
    if (!tooLong) cell += static_cast<char>(c);
  }
  if (tooLong) {
    cells.clear();
    error = Where(recordLine_) + "linha longa demais (mais de " +
            std::to_string(kMaxRecord / 1024) + " KiB)";
    return Got::RowError;
  }
  // No delimiter follows the last cell, so it is added here: "a;" gives two cells, the second
  // empty.
  cells.push_back(std::move(cell));
  for (const std::string& each : cells) {
    if (!IsUtf8(each)) {
      error = Where(recordLine_) +
              "o texto não está em UTF-8 (salve a planilha como CSV UTF-8)";
      return Got::Fatal;
    }
  }
  return Got::Record;
}

CsvReader::Got CsvReader::ReadHeader(std::vector<std::string>& names, std::string& error) {
  // A byte-order mark is not part of the first name.
  std::string raw;
  for (int i = 0; i < 3; ++i) {
    const int c = Get();
    if (c == kEnd) break;
    raw += static_cast<char>(c);
  }
  if (raw == "\xEF\xBB\xBF") raw.clear();
  // The dialect is the header's: a semicolon anywhere in its first line
  // (ended by LF, CRLF or a lone CR, as a record is).
  for (;;) {
    if (!raw.empty() && raw.find_first_of("\r\n", raw.size() - 1) != std::string::npos) break;
    const int c = Get();
    if (c == kEnd) break;
    raw += static_cast<char>(c);
    if (raw.size() > kMaxRecord) {
      error = Where(1) + "o cabeçalho é longo demais: não é uma planilha de vigas";
      return Got::Fatal;
    }
  }
  if (raw.empty()) {
    error = "o arquivo está vazio: falta a linha de cabeçalho com os nomes das colunas";
    return Got::Fatal;
  }
  // The three bytes read for the mark can already reach past a very short first line, so the text
  // is cut at the first line end.
  const std::string first = raw.substr(0, raw.find_first_of("\r\n"));
  dialect_ = first.find(';') != std::string::npos ? Dialect::Semicolon : Dialect::Comma;
  delimiter_ = Delimiter(dialect_);
  // The line is parsed again from the queue; a quoted name that spans lines continues from the
  // stream.
  pending_ = std::move(raw);
  pendingAt_ = 0;
  const Got got = ReadRecord(names, error);
  if (got == Got::End) {
    error = "o arquivo está vazio: falta a linha de cabeçalho com os nomes das colunas";
    return Got::Fatal;
  }
  // Without column names no row can be interpreted, so an overlong header ends the reading.
  if (got == Got::RowError) return Got::Fatal;
  if (got == Got::Record && names.size() == 1 && names.front().empty()) {
    error = Where(recordLine_) + "o cabeçalho está vazio";
    return Got::Fatal;
  }
  return got;
}

// Skipped lines still advance the line count. A cell holding just a space is not empty and keeps
// its record.
CsvReader::Got CsvReader::Next(std::vector<std::string>& cells, std::string& error) {
  for (;;) {
    const Got got = ReadRecord(cells, error);
    if (got != Got::Record) return got;
    // A blank line, or a line of empty cells a spreadsheet leaves, is no
    // record.
    const bool blank = std::all_of(cells.begin(), cells.end(),
                                   [](const std::string& c) { return c.empty(); });
    if (!blank) return got;
  }
}

std::string CsvLine(const std::vector<std::string>& cells, Dialect dialect) {
  const char delimiter = Delimiter(dialect);
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += delimiter;
    const std::string& cell = cells[i];
    // Outer spaces are quoted too, and the delimiter depends on the dialect: a;b needs quotes with
    // semicolons but not with commas.
    const bool quote =
        cell.find_first_of(std::string("\"\r\n") + delimiter) != std::string::npos ||
        (!cell.empty() && (cell.front() == ' ' || cell.back() == ' '));
    if (!quote) {
      line += cell;
      continue;
    }
    line += '"';
    for (char c : cell) {
      if (c == '"') line += '"';
      line += c;
    }
    line += '"';
  }
  line += '\n';
  return line;
}

}  // namespace dorva::batch
