// A table of beams through the windows: every beam of an input table run
// (batch/beam.h), its results written as a row of the output table in the
// order of the input, the memorials of every beam when asked for.
//
// Rows stream through in chunks: a chunk is read, its beams run in
// parallel (one fresh program per beam, on as many workers as there are
// cores), its rows written in order, and the next chunk read. Memory does
// not grow with the number of rows. The output is written beside its place
// and moved there only once every row is in: a run that fails or is
// cancelled leaves whatever was there before untouched.
#pragma once

#include <atomic>
#include <functional>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "batch/beam.h"
#include "batch/csv.h"
#include "common/file_write.h"

namespace dorva::batch {

// A beam as the summary of a run lists it.
struct SummaryRow {
  std::string line;
  std::string name;
  std::string section;
  std::string status;   // kComputed or kFailed
  std::string failure;  // the step and message of a failed beam
  std::string steel;         // the bar option chosen
  std::string depth;         // the real d (m)
  std::string depthVerdict;  // its verdict
  std::string wk;            // the crack width (mm)
  std::string crackVerdict;  // its verdict, or the note of a section that does not crack
};
SummaryRow SummaryOf(const BeamResult& result);

// How a run ended.
enum class Outcome {
  AllComputed,  // every beam computed; the output written
  SomeFailed,   // some beams failed (their rows say why); the output written
  Unreadable,   // the input cannot be read (`message`); nothing written
  NotWritten,   // the output (or the memorial) could not be written
  Cancelled,    // cancelled; nothing written
};
// The exit status of the command for each outcome.
int ExitStatus(Outcome outcome);
// How many beams ran and how they ended, each count agreeing in number:
// "1 viga: 1 calculada, 0 com falha", "5 vigas: 4 calculadas, 1 com falha".
std::string CountsText(long beams, long failed);
// A window's text as a results cell: without the blanks around it (a
// spreadsheet shows a leading one), and in the semicolon dialect with a
// number inside it written with the decimal comma ("y = 0,8x").
std::string TableCell(std::string text, Dialect dialect);

struct RunReport {
  Outcome outcome = Outcome::AllComputed;
  std::string message;  // why the input could not be read, or the output written
  long beams = 0;
  long failed = 0;
  std::vector<SummaryRow> summary;  // when asked for
};

// Where each beam's memorials go, in the order of the table (the PDF
// writer of the program; nothing in a run without memorials). The beams
// come twice: first to be counted (laid out, nothing written), so that the
// pages of the whole document are known before its first is written; then
// the summary of the run and every beam again, to be written.
class MemorialSink {
 public:
  virtual ~MemorialSink() = default;
  virtual bool Count(const SummaryRow& row, const std::vector<Memorial>& memorials) = 0;
  virtual bool Summary(const std::vector<SummaryRow>& rows, const std::string& source) = 0;
  virtual bool Beam(const SummaryRow& row, const std::vector<Memorial>& memorials) = 0;
  // Every beam is in: the document is put in its place, whole.
  virtual WriteResult Commit() = 0;
};

struct RunOptions {
  unsigned workers = 0;  // 0: one per core
  bool keepSummary = false;
  // Called after each chunk with the beams done and the share of the input
  // read (0 to 1, when its size is known).
  std::function<void(long beams, double share)> progress;
  // Read between beams: true ends the run as Cancelled.
  const std::atomic<bool>* cancel = nullptr;
};

// Runs the table read from `input` (its size in bytes, when known, for the
// progress), writing the results to `outputPath`, and, with `memorials`,
// the summary and every beam's memorials. `source` names the input in
// messages.
RunReport RunTable(std::istream& input, std::optional<long long> size,
                   const std::string& outputPath, MemorialSink* memorials,
                   const RunOptions& options);

// The same from and to files.
RunReport RunTableFile(const std::string& inputPath, const std::string& outputPath,
                       MemorialSink* memorials, const RunOptions& options);

}  // namespace dorva::batch
