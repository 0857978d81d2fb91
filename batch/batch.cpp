/*
 * Runs a CSV table of beams through the calculation and writes a result row for each beam handed
 * over, in table order. RunTableFile checks and opens the input, and RunTable prepares the reader
 * and the output. Stream then alternates two chunks: worker threads compute one while the calling
 * thread writes out the other and refills it. With a memorial sink the table is streamed three
 * times, for the results, the page count and the memorials. Commits come last, the memorials'
 * before the results', so an earlier failure returns with neither committed.
 */
#include "batch/batch.h"

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <thread>

namespace dorva::batch {

namespace {

// A record of the table and what running it gave.
struct Entry {
  Beam beam;
  std::optional<std::string> error;  // the record could not be read as a beam
  BeamResult result;
};

// Gives an unreadable record a row of its own, counted as failed. After a RowError the beam was
// reset by ReadChunk and holds only its line number.
BeamResult Unread(const Beam& beam, const std::string& error) {
  BeamResult r;
  r.failed = true;
  r.cells[kOutLinha] = std::to_string(beam.line);
  r.cells[kOutNome] = beam.cells[kNome];
  r.cells[kOutSecao] = beam.cells[kSecao];
  r.cells[kOutEstado] = kFailed;
  r.cells[kOutEtapa] = "leitura";
  r.cells[kOutMensagem] = error;
  return r;
}

// Reads records into `entries` up to its size: how many, or none (with
// `message`) when the table cannot be read further.
std::optional<std::size_t> ReadChunk(CsvReader& reader, const Columns& columns,
                                     std::vector<Entry>& entries, std::string& message) {
  std::size_t count = 0;
  std::vector<std::string> record;
  while (count < entries.size()) {
    std::string error;
    const CsvReader::Got got = reader.Next(record, error);
    // The end of the table gives a short count, possibly 0, which Stream takes as nothing left to
    // run.
    if (got == CsvReader::Got::End) break;
    if (got == CsvReader::Got::Fatal) {
      message = error;
      return std::nullopt;
    }
    Entry& e = entries[count++];
    // Slots are reused from chunk to chunk, so the result of the earlier record must be cleared.
    e.result = BeamResult{};
    if (got == CsvReader::Got::RowError) {
      e.beam = Beam{};
      e.beam.line = reader.line();
      e.error = error;
      // A bad row still takes a slot, keeping its place in the output, and reading goes on with
      // the next record.
      continue;
    }
    e.error = BeamOfRecord(columns, record, reader.line(), e.beam);
  }
  return count;
}

// Runs the first `count` beams of `entries` on `workers` threads of their
// own; joined when it ends.
class Computation {
 public:
  // `entries` is held by reference and must not be resized or refilled until Join returns.
  // `cancel` may be null, for a run that cannot be cancelled.
  Computation(std::vector<Entry>& entries, std::size_t count, char32_t separator,
              bool memorials, unsigned workers, const std::atomic<bool>* cancel)
      : entries_(entries), count_(count), separator_(separator), memorials_(memorials),
        cancel_(cancel) {
    // No more threads than beams: 8 workers with 3 beams start 3 threads.
    for (unsigned w = 0; w < workers && w < count; ++w) {
      try {
        threads_.emplace_back([this] { Work(); });
      } catch (const std::system_error&) {
        break;  // fewer threads: the others take their share
      }
    }
    // Here the constructor itself returns only when the beams are done or the run is cancelled.
    if (threads_.empty()) Work();  // no thread at all: this one does it
  }
  // Destroying a std::thread still joinable ends the program, so an exception leaving Stream must
  // also pass through Join.
  ~Computation() { Join(); }
  Computation(const Computation&) = delete;
  Computation& operator=(const Computation&) = delete;

  void Join() {
    for (std::thread& t : threads_) t.join();
    // Clearing the list lets the destructor call Join again after an explicit call.
    threads_.clear();
  }

 private:
  void Work() {
    // fetch_add gives each index to one thread, so entries need no lock. The counter runs past the
    // end: 3 beams on 2 threads leave it at 5 when none is cancelled.
    for (std::size_t i; (i = next_.fetch_add(1)) < count_;) {
      // A cancelled worker leaves entries with empty results, which is why Stream checks for
      // cancelling before it hands a chunk over.
      if (cancel_ && cancel_->load()) return;
      Entry& e = entries_[i];
      e.result = e.error ? Unread(e.beam, *e.error) : RunBeam(e.beam, separator_, memorials_);
    }
  }

  std::vector<Entry>& entries_;
  std::size_t count_;
  char32_t separator_;
  bool memorials_;
  const std::atomic<bool>* cancel_;
  std::atomic<std::size_t> next_{0};
  std::vector<std::thread> threads_;
};

// How streaming a table ended.
enum class Streamed { Done, Unreadable, Stopped, Cancelled };

// Streams every beam of the table through the windows: a chunk runs on the
// workers while this thread hands the chunk before it to `take` in order
// and reads the next one. `take` answers false to stop; `chunkDone` is
// called after each chunk handed over.
Streamed Stream(CsvReader& reader, const Columns& columns, bool memorials, unsigned workers,
                const std::atomic<bool>* cancel, const std::function<bool(Entry&)>& take,
                const std::function<void()>& chunkDone, std::string& message) {
  // With 8 workers a chunk has 2048 beams, or 32 when each result also carries its memorials.
  const std::size_t size = (memorials ? 4 : 256) * static_cast<std::size_t>(workers);
  std::vector<Entry> chunks[2];
  chunks[0].resize(size);
  chunks[1].resize(size);
  const char32_t separator = DecimalSeparator(reader.dialect());
  const auto cancelled = [cancel] { return cancel && cancel->load(); };
  // A refusal by `take` returns at once, without calling chunkDone for that chunk.
  const auto hand = [&](std::vector<Entry>& chunk, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
      if (!take(chunk[i])) return false;
    }
    if (chunkDone) chunkDone();
    return true;
  };

  // `at` is the chunk being computed and 1 - at the one being handed over and refilled. With one
  // worker and 600 beams, the reads give 256, 256, 88 and 0; the last 88 are handed over after the
  // loop.
  int at = 0;
  std::optional<std::size_t> count = ReadChunk(reader, columns, chunks[at], message);
  std::size_t before = 0;  // beams of the other chunk waiting to be handed over
  while (count && *count > 0) {
    Computation running(chunks[at], *count, separator, memorials, workers, cancel);
    // Handing over must come before the read below, which overwrites the same chunk. The first
    // round has nothing to hand over.
    const bool handed = before == 0 || hand(chunks[1 - at], before);
    std::optional<std::size_t> next;
    if (handed) next = ReadChunk(reader, columns, chunks[1 - at], message);
    // The workers write into chunks[at] until this returns; only then may the chunks change roles.
    running.Join();
    if (!handed) return Streamed::Stopped;
    if (cancelled()) return Streamed::Cancelled;
    if (!next) return Streamed::Unreadable;
    before = *count;
    count = next;
    at = 1 - at;
  }
  if (!count) return Streamed::Unreadable;
  if (cancelled()) return Streamed::Cancelled;
  // The last chunk computed had no later round to hand it over.
  if (before > 0 && !hand(chunks[1 - at], before)) return Streamed::Stopped;
  return Streamed::Done;
}

std::string FileMessage(const char* what, FileFailure failure) {
  std::string text = what;
  // A null or empty reason leaves `what` alone, without a trailing colon.
  if (const char* why = FailureText(failure); why && *why) text += std::string(": ") + why;
  return text;
}

// Opens the table and reads its header.
struct Opened {
  std::optional<std::string> problem;
  Columns columns;
};
Opened ReadHeader(CsvReader& reader) {
  Opened o;
  std::vector<std::string> header;
  std::string error;
  // Anything but a record is a problem, including a table that ends before its header.
  if (reader.ReadHeader(header, error) != CsvReader::Got::Record) {
    o.problem = error;
    return o;
  }
  o.problem = ReadColumns(header, o.columns);
  return o;
}

}  // namespace

SummaryRow SummaryOf(const BeamResult& r) {
  const auto& c = r.cells;
  SummaryRow row;
  row.line = c[kOutLinha];
  row.name = c[kOutNome];
  row.section = c[kOutSecao];
  row.status = c[kOutEstado];
  if (r.failed) {
    // A failure while reading gives "leitura: " and the message; with no stage, the message stands
    // alone.
    row.failure = c[kOutEtapa].empty() ? c[kOutMensagem] : c[kOutEtapa] + ": " + c[kOutMensagem];
  }
  row.steel = c[kOutOpcaoAs];
  row.depth = c[kOutDReal];
  row.depthVerdict = c[kOutVereditoD];
  row.wk = c[kOutWk];
  // Without a crack verdict, the note of the crack check takes its place.
  row.crackVerdict = c[kOutVereditoWk].empty() ? c[kOutNotaFiss] : c[kOutVereditoWk];
  return row;
}

// Trims blanks at both ends and, for the semicolon dialect, turns decimal points into commas: "
// 12.5 " becomes "12,5".
std::string TableCell(std::string text, Dialect dialect) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  std::size_t end = text.size();
  while (end > 0 && blank(text[end - 1])) --end;
  std::size_t start = 0;
  while (start < end && blank(text[start])) ++start;
  text = text.substr(start, end - start);
  if (dialect == Dialect::Semicolon) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // The bounds leave out the first and last characters, so both neighbours exist. Writing i + 1
    // < size() also avoids the unsigned wrap of size() - 1 on an empty cell.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      if (text[i] == '.' && digit(text[i - 1]) && digit(text[i + 1])) text[i] = ',';
    }
  }
  return text;
}

// Only exactly 1 takes the singular: 3 beams with 1 failed give "3 vigas: 2 calculadas, 1 com
// falha", and 0 gives "0 vigas".
std::string CountsText(long beams, long failed) {
  const long computed = beams - failed;
  return std::to_string(beams) + (beams == 1 ? " viga: " : " vigas: ") + std::to_string(computed) +
         (computed == 1 ? " calculada, " : " calculadas, ") + std::to_string(failed) +
         " com falha";
}

int ExitStatus(Outcome outcome) {
  switch (outcome) {
    case Outcome::AllComputed: return 0;
    case Outcome::SomeFailed: return 1;
    case Outcome::Unreadable: return 2;
    case Outcome::NotWritten: return 3;
    case Outcome::Cancelled: return 4;
  }
  return 2;
}

// With `memorials`, `input` must be seekable, since it is read again from the start. `size` serves
// only the progress share.
RunReport RunTable(std::istream& input, std::optional<long long> size,
                   const std::string& outputPath, MemorialSink* memorials,
                   const RunOptions& options) {
  RunReport report;
  unsigned workers = options.workers;
  // hardware_concurrency may answer 0; no workers would mean chunks of size 0, and no beam would
  // be read.
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());

  CsvReader reader(input);
  // The header is checked before the output is opened, so a table with a bad header never gets
  // that far.
  Opened opened = ReadHeader(reader);
  if (opened.problem) {
    report.outcome = Outcome::Unreadable;
    report.message = *opened.problem;
    return report;
  }
  const Dialect dialect = reader.dialect();

  WholeFileWriter out;
  if (WriteResult r = out.Open(outputPath); !r) {
    report.outcome = Outcome::NotWritten;
    report.message = FileMessage("não foi possível gravar os resultados", r.failure);
    return report;
  }
  const auto written = [&](WriteResult r) {
    if (r) return true;
    report.outcome = Outcome::NotWritten;
    report.message = FileMessage("não foi possível gravar os resultados", r.failure);
    return false;
  };
  // The semicolon dialect is a Portuguese spreadsheet's: the byte-order
  // mark makes it open the file as UTF-8 ("Domínio", "cm²", "εc (‰)").
  const std::string mark = dialect == Dialect::Semicolon ? kByteOrderMark : "";
  if (!written(out.Write(mark + CsvLine({kOutputNames.begin(), kOutputNames.end()}, dialect)))) {
    return report;
  }

  // The memorial passes match beams to summary rows by position, so they need the summary even
  // when the caller did not ask for it.
  const bool keep = options.keepSummary || memorials;
  std::vector<std::string> cells;
  std::string text;
  bool writeFailed = false;
  const auto take = [&](Entry& e) {
    const BeamResult& r = e.result;
    ++report.beams;
    if (r.failed) ++report.failed;
    cells.assign(r.cells.begin(), r.cells.end());
    for (std::string& cell : cells) cell = TableCell(std::move(cell), dialect);
    text += CsvLine(cells, dialect);
    if (keep) report.summary.push_back(SummaryOf(r));
    return true;
  };
  const auto chunkDone = [&] {
    // After a failed write, `take` is refused at the next chunk and the stream stops. If the last
    // chunk fails, Stream still answers Done, so writeFailed is tested after it.
    if (!writeFailed && !written(out.Write(text))) writeFailed = true;
    text.clear();
    if (options.progress) {
      double share = 0;
      if (size && *size > 0) {
        const auto at = input.tellg();
        // The position is how far reading has gone, ahead of the rows written. A negative one,
        // from a stream past its end, counts as all read.
        share = at < 0 ? 1.0 : std::min(1.0, static_cast<double>(at) / static_cast<double>(*size));
      }
      // With memorials this is the first of three passes, so half the table reports one sixth.
      options.progress(report.beams, memorials ? share / 3 : share);
    }
  };
  std::string message;
  const Streamed first = Stream(reader, opened.columns, false, workers, options.cancel,
                                [&](Entry& e) { return !writeFailed && take(e); }, chunkDone,
                                message);
  // A stream cancelled or no longer readable ends the run, writing nothing.
  const auto ended = [&](Streamed streamed) {
    if (streamed == Streamed::Cancelled) report.outcome = Outcome::Cancelled;
    if (streamed == Streamed::Unreadable) {
      report.outcome = Outcome::Unreadable;
      report.message = message;
    }
    return streamed == Streamed::Cancelled || streamed == Streamed::Unreadable;
  };
  if (writeFailed || ended(first)) return report;

  if (memorials) {
    // The memorials come after the summary: the table is read twice more,
    // each beam run with its memorials (the same results), first to count
    // their pages, then to write them.
    const auto notWritten = [&](const std::string& why) {
      report.outcome = Outcome::NotWritten;
      report.message = why;
      return false;
    };
    // `n` is the number of passes already done, and `hand` selects the sink's method for this one.
    const auto pass = [&](int n, bool (MemorialSink::*hand)(const SummaryRow&,
                                                            const std::vector<Memorial>&)) {
      // Reading to the end leaves the stream in a failed state, in which seekg would not move it.
      input.clear();
      input.seekg(0);
      CsvReader again(input);
      Opened reopened = ReadHeader(again);
      if (reopened.problem || !input) {
        report.outcome = Outcome::Unreadable;
        report.message = reopened.problem.value_or("a planilha não pôde ser lida de novo");
        return false;
      }
      std::size_t row = 0;
      bool sinkFailed = false;
      const Streamed streamed = Stream(
          again, reopened.columns, true, workers, options.cancel,
          [&](Entry& e) {
            if (row >= report.summary.size() ||
                !(memorials->*hand)(report.summary[row], e.result.memorials)) {
              sinkFailed = true;
              return false;
            }
            ++row;
            // Frees the memorials as soon as the sink has had them, without waiting for the slot
            // to be reused.
            e.result.memorials.clear();
            return true;
          },
          [&] {
            if (options.progress && report.beams > 0) {
              // In pass 1, 50 of 100 beams give (1 + 0.5) / 3 = 0.5.
              options.progress(report.beams, (n + static_cast<double>(row) /
                                                      static_cast<double>(report.beams)) / 3);
            }
          },
          message);
      // Cancelled and unreadable streams are sorted out first, since they also leave `row` short
      // and would be reported as a failed write.
      if (ended(streamed)) return false;
      // A table that changed between the readings has beams the summary lacks.
      if (sinkFailed || streamed == Streamed::Stopped || row != report.summary.size()) {
        return notWritten("não foi possível gravar o memorial");
      }
      return true;
    };
    if (!pass(1, &MemorialSink::Count)) return report;
    if (!memorials->Summary(report.summary, outputPath)) {
      notWritten("não foi possível gravar o memorial");
      return report;
    }
    if (!pass(2, &MemorialSink::Beam)) return report;
    if (WriteResult r = memorials->Commit(); !r) {
      notWritten(FileMessage("não foi possível gravar o memorial", r.failure));
      return report;
    }
  }
  if (!written(out.Commit())) return report;
  if (!options.keepSummary) report.summary.clear();
  // A table with a header and no beams has no failures and counts as AllComputed.
  report.outcome = report.failed > 0 ? Outcome::SomeFailed : Outcome::AllComputed;
  return report;
}

RunReport RunTableFile(const std::string& inputPath, const std::string& outputPath,
                       MemorialSink* memorials, const RunOptions& options) {
  RunReport report;
  // Only a regular file is read: a pipe or a device is never opened.
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file is accepted.
  if (::stat(inputPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    report.outcome = Outcome::Unreadable;
    report.message = inputPath + " não é um arquivo comum que se possa ler";
    return report;
  }
  std::ifstream in(inputPath, std::ios::binary);
  if (!in) {
    report.outcome = Outcome::Unreadable;
    report.message = "não foi possível abrir " + inputPath;
    return report;
  }
  // Stays empty when the end cannot be found; the first pass then reports a share of 0.
  std::optional<long long> size;
  in.seekg(0, std::ios::end);
  if (const auto end = in.tellg(); end >= 0) size = static_cast<long long>(end);
  // The stream goes back to its start, in a good state, because RunTable reads the header from
  // where it stands.
  in.clear();
  in.seekg(0);
  return RunTable(in, size, outputPath, memorials, options);
}

}  // namespace dorva::batch
