// Reading and writing the spreadsheet tables of a batch of beams.
//
// A table is UTF-8 text, one record per line (a quoted cell may hold line
// ends), the first record naming the columns. Two dialects are told apart
// by that header: cells separated by semicolons with the decimal comma (as
// a spreadsheet writes in Brazilian Portuguese), or by commas with the
// decimal point. A byte-order mark at the start is skipped, CRLF line ends
// read as LF, and a cell may be quoted ("a;b", "say ""x""").
//
// The reader streams: it holds one record at a time and never more than
// kMaxRecord bytes of it, so a table of any length reads in flat memory.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorva::batch {

// The cell separator and, with it, the decimal separator of the numbers.
enum class Dialect { Semicolon, Comma };
// The UTF-8 byte-order mark: skipped when read, written at the start of a
// semicolon-dialect table.
inline constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
char Delimiter(Dialect dialect);
char32_t DecimalSeparator(Dialect dialect);

// The longest record read whole; a longer one is skipped and reported.
inline constexpr std::size_t kMaxRecord = 64 * 1024;

class CsvReader {
 public:
  explicit CsvReader(std::istream& in) : in_(in) {}

  // What Next found.
  enum class Got {
    Record,    // `cells` holds the record
    End,       // no more records
    RowError,  // this record cannot be read (`error`); the next one can
    Fatal,     // the file cannot be read further (`error`)
  };
  // The header: decides the dialect. Fatal for an empty file, a file that
  // is not UTF-8 text, or a header that does not read.
  Got ReadHeader(std::vector<std::string>& names, std::string& error);
  // The next record, blank lines skipped.
  Got Next(std::vector<std::string>& cells, std::string& error);

  Dialect dialect() const { return dialect_; }
  // The line the record last read starts on (from 1).
  long line() const { return recordLine_; }

 private:
  // Reads one record's cells; the raw text checked for NULs and UTF-8.
  Got ReadRecord(std::vector<std::string>& cells, std::string& error);
  // The next byte (or -1 at the end), and the one after without taking it.
  int Get();
  int Peek();

  std::istream& in_;
  // Bytes read ahead (the header's first line), given out before the stream.
  std::string pending_;
  std::size_t pendingAt_ = 0;
  Dialect dialect_ = Dialect::Semicolon;
  char delimiter_ = ';';
  long line_ = 1;        // the line the reader stands on
  long recordLine_ = 0;  // the line the last record started on
};

// A record as a line of the table (with its line end), cells quoted where
// they must be.
std::string CsvLine(const std::vector<std::string>& cells, Dialect dialect);

}  // namespace dorva::batch
