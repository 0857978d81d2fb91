// Reading a table of beams, on any bytes: the reader never reads past what
// it was given, ends (a record, a row error or the end, each at a line not
// before the last), and every record it gives holds UTF-8 text without NULs
// no longer than a record may be; written back, a record reads as the same
// cells. The first records are run through the windows as beams: a beam
// always ends with a status, and a failed one says where and why.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/beam.h"
#include "batch/csv.h"
#include "common/errors.h"
#include "common/utf8.h"

namespace {

using dorva::batch::CsvReader;

[[noreturn]] void Broken(const char* what, const std::string& more) {
  std::fprintf(stderr, "beam_table: %s\n  %s\n", what, more.c_str());
  std::abort();
}

void CheckCells(const std::vector<std::string>& cells) {
  std::size_t size = 0;
  for (const std::string& c : cells) {
    size += c.size();
    if (c.find('\0') != std::string::npos) Broken("a NUL in a cell", c);
    if (!dorva::IsUtf8(c)) Broken("a cell that is not UTF-8", c);
  }
  if (size > dorva::batch::kMaxRecord) Broken("a record longer than the limit", "");
}

// Written back and read again, a record is the same cells.
void CheckRoundTrip(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                    dorva::batch::Dialect dialect) {
  std::istringstream in(dorva::batch::CsvLine(header, dialect) +
                        dorva::batch::CsvLine(cells, dialect));
  CsvReader reader(in);
  std::vector<std::string> back;
  std::string error;
  if (reader.ReadHeader(back, error) != CsvReader::Got::Record) Broken("header lost", error);
  if (reader.dialect() != dialect) Broken("dialect changed", "");
  const CsvReader::Got got = reader.Next(back, error);
  const bool blank = std::all_of(cells.begin(), cells.end(),
                                 [](const std::string& c) { return c.empty(); });
  if (blank) {
    if (got != CsvReader::Got::End) Broken("a blank record came back", error);
    return;
  }
  if (got != CsvReader::Got::Record || back != cells) Broken("a record changed on its way", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  CsvReader reader(in);
  std::vector<std::string> header;
  std::string error;
  CsvReader::Got got = reader.ReadHeader(header, error);
  if (got == CsvReader::Got::Fatal) {
    if (error.empty()) Broken("a fatal header without a message", "");
    return 0;
  }
  if (got != CsvReader::Got::Record) Broken("the header neither read nor failed", error);
  CheckCells(header);
  dorva::batch::Columns columns;
  const bool known = !dorva::batch::ReadColumns(header, columns).has_value();
  long line = reader.line();
  int beams = 0;
  for (int records = 0; records < 100000; ++records) {
    std::vector<std::string> cells;
    got = reader.Next(cells, error);
    if (got == CsvReader::Got::End) return 0;
    if (reader.line() < line) Broken("the line went back", std::to_string(reader.line()));
    line = reader.line();
    if (got == CsvReader::Got::Fatal || got == CsvReader::Got::RowError) {
      if (error.empty()) Broken("a failure without a message", "");
      if (got == CsvReader::Got::Fatal) return 0;
      continue;
    }
    CheckCells(cells);
    // A header that begins with U+FEFF would be written back as a
    // byte-order mark, which is not text: only that header is not written.
    if (header.front().rfind("\xEF\xBB\xBF", 0) != 0) {
      CheckRoundTrip(header, cells, reader.dialect());
    }
    if (!known || beams >= 2) continue;
    ++beams;
    dorva::batch::Beam beam;
    if (dorva::batch::BeamOfRecord(columns, cells, line, beam)) continue;
    const dorva::batch::BeamResult r =
        dorva::batch::RunBeam(beam, dorva::batch::DecimalSeparator(reader.dialect()), false);
    const std::string& status = r.cells[dorva::batch::kOutEstado];
    if (status != dorva::batch::kComputed && status != dorva::batch::kFailed) {
      Broken("a beam without a status", status);
    }
    if (r.failed != (status == dorva::batch::kFailed)) Broken("status and failure disagree", "");
    if (r.failed && (r.cells[dorva::batch::kOutEtapa].empty() ||
                     r.cells[dorva::batch::kOutMensagem].empty())) {
      Broken("a failed beam that does not say where or why", r.cells[dorva::batch::kOutMensagem]);
    }
    const std::string& message = r.cells[dorva::batch::kOutMensagem];
    if (message.rfind("erro interno do programa", 0) == 0 ||
        message == dorva::InternalErrorText()) {
      Broken("a fault of the program", r.cells[dorva::batch::kOutMensagem]);
    }
  }
  Broken("more records than the input can hold", "");
}
