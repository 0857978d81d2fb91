#include "batch/batch.h"

#include <sys/stat.h>

#include <fstream>
#include <thread>

namespace dorva::batch {

namespace {

// A record of the table and what running it gave.
struct Entry {
  Beam beam;
  std::optional<std::string> error;  // the record could not be read as a beam
  BeamResult result;
};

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

// The beams of `entries` run on `workers` threads (this one among them).
void RunAll(std::vector<Entry>& entries, std::size_t count, char32_t separator,
            bool memorials, unsigned workers, const std::atomic<bool>* cancel) {
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      if (cancel && cancel->load()) return;
      Entry& e = entries[i];
      e.result = e.error ? Unread(e.beam, *e.error) : RunBeam(e.beam, separator, memorials);
    }
  };
  std::vector<std::thread> helpers;
  for (unsigned w = 1; w < workers && w < count; ++w) {
    try {
      helpers.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer threads: the others take their share
    }
  }
  work();
  for (std::thread& t : helpers) t.join();
}

// Reads the table chunk by chunk and hands each beam's result to `take` in
// order. False, with `message`, when the table stops being readable.
class Chunks {
 public:
  Chunks(CsvReader& reader, const Columns& columns, bool memorials, unsigned workers)
      : reader_(reader), columns_(columns), memorials_(memorials), workers_(workers) {
    entries_.resize(memorials ? 4 * workers : 256 * workers);
  }

  // Runs the next chunk: the beams read, 0 at the end of the table, or
  // none when the table cannot be read further.
  std::optional<std::size_t> Next(const std::atomic<bool>* cancel, std::string& message) {
    std::size_t count = 0;
    std::vector<std::string> record;
    while (count < entries_.size()) {
      std::string error;
      const CsvReader::Got got = reader_.Next(record, error);
      if (got == CsvReader::Got::End) break;
      if (got == CsvReader::Got::Fatal) {
        message = error;
        return std::nullopt;
      }
      Entry& e = entries_[count++];
      e.result = BeamResult{};
      if (got == CsvReader::Got::RowError) {
        e.beam = Beam{};
        e.beam.line = reader_.line();
        e.error = error;
        continue;
      }
      e.error = BeamOfRecord(columns_, record, reader_.line(), e.beam);
    }
    RunAll(entries_, count, DecimalSeparator(reader_.dialect()), memorials_, workers_, cancel);
    return count;
  }
  Entry& operator[](std::size_t i) { return entries_[i]; }

 private:
  CsvReader& reader_;
  const Columns& columns_;
  bool memorials_;
  unsigned workers_;
  std::vector<Entry> entries_;
};

std::string FileMessage(const char* what, FileFailure failure) {
  std::string text = what;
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
    row.failure = c[kOutEtapa].empty() ? c[kOutMensagem] : c[kOutEtapa] + ": " + c[kOutMensagem];
  }
  row.steel = c[kOutOpcaoAs];
  row.depth = c[kOutDReal];
  row.depthVerdict = c[kOutVereditoD];
  row.wk = c[kOutWk];
  row.crackVerdict = c[kOutVereditoWk].empty() ? c[kOutNotaFiss] : c[kOutVereditoWk];
  return row;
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

RunReport RunTable(std::istream& input, std::optional<long long> size,
                   const std::string& outputPath, MemorialSink* memorials,
                   const RunOptions& options) {
  RunReport report;
  const auto cancelled = [&] { return options.cancel && options.cancel->load(); };
  unsigned workers = options.workers;
  if (workers == 0) workers = std::max(1u, std::thread::hardware_concurrency());

  CsvReader reader(input);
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
  if (!written(out.Write(CsvLine({kOutputNames.begin(), kOutputNames.end()}, dialect)))) {
    return report;
  }

  const bool keep = options.keepSummary || memorials;
  Chunks chunks(reader, opened.columns, false, workers);
  std::vector<std::string> cells;
  for (;;) {
    std::string message;
    const std::optional<std::size_t> count = chunks.Next(options.cancel, message);
    if (!count) {
      report.outcome = Outcome::Unreadable;
      report.message = message;
      return report;
    }
    if (cancelled()) {
      report.outcome = Outcome::Cancelled;
      return report;
    }
    if (*count == 0) break;
    std::string text;
    for (std::size_t i = 0; i < *count; ++i) {
      const BeamResult& r = chunks[i].result;
      ++report.beams;
      if (r.failed) ++report.failed;
      cells.assign(r.cells.begin(), r.cells.end());
      text += CsvLine(cells, dialect);
      if (keep) report.summary.push_back(SummaryOf(r));
    }
    if (!written(out.Write(text))) return report;
    if (options.progress) {
      double share = 0;
      if (size && *size > 0) {
        const auto at = input.tellg();
        share = at < 0 ? 1.0 : std::min(1.0, static_cast<double>(at) / static_cast<double>(*size));
      }
      options.progress(report.beams, memorials ? share / 2 : share);
    }
  }

  if (memorials) {
    // The memorials come after the summary: the table is read again, each
    // beam run with its memorials (the same results), and written in turn.
    if (!memorials->Summary(report.summary, outputPath)) {
      report.outcome = Outcome::NotWritten;
      report.message = "não foi possível gravar o memorial";
      return report;
    }
    input.clear();
    input.seekg(0);
    CsvReader again(input);
    Opened reopened = ReadHeader(again);
    if (reopened.problem || !input) {
      report.outcome = Outcome::Unreadable;
      report.message = reopened.problem.value_or("a planilha não pôde ser lida de novo");
      return report;
    }
    Chunks second(again, reopened.columns, true, workers);
    long done = 0;
    std::size_t row = 0;
    for (;;) {
      std::string message;
      const std::optional<std::size_t> count = second.Next(options.cancel, message);
      if (!count) {
        report.outcome = Outcome::Unreadable;
        report.message = message;
        return report;
      }
      if (cancelled()) {
        report.outcome = Outcome::Cancelled;
        return report;
      }
      if (*count == 0) break;
      for (std::size_t i = 0; i < *count; ++i, ++row) {
        const BeamResult& r = second[i].result;
        if (row >= report.summary.size() || !memorials->Beam(report.summary[row], r.memorials)) {
          report.outcome = Outcome::NotWritten;
          report.message = "não foi possível gravar o memorial";
          return report;
        }
      }
      done += static_cast<long>(*count);
      if (options.progress && report.beams > 0) {
        options.progress(report.beams,
                         0.5 + 0.5 * static_cast<double>(done) / static_cast<double>(report.beams));
      }
    }
    if (WriteResult r = memorials->Commit(); !r) {
      report.outcome = Outcome::NotWritten;
      report.message = FileMessage("não foi possível gravar o memorial", r.failure);
      return report;
    }
  }
  if (!written(out.Commit())) return report;
  if (!options.keepSummary) report.summary.clear();
  report.outcome = report.failed > 0 ? Outcome::SomeFailed : Outcome::AllComputed;
  return report;
}

RunReport RunTableFile(const std::string& inputPath, const std::string& outputPath,
                       MemorialSink* memorials, const RunOptions& options) {
  RunReport report;
  // Only a regular file is read: a pipe or a device is never opened.
  struct stat st {};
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
  std::optional<long long> size;
  in.seekg(0, std::ios::end);
  if (const auto end = in.tellg(); end >= 0) size = static_cast<long long>(end);
  in.clear();
  in.seekg(0);
  return RunTable(in, size, outputPath, memorials, options);
}

}  // namespace dorva::batch
