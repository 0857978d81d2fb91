// A table of beams through the windows, as dorva-lote runs it: design,
// detailing and crack-width check of every beam, on every core, the
// results written to a file. Reports beams per second and the peak memory
// of the run (the process's high-water mark, reset before it), for tables
// of a thousand and of a hundred thousand beams; and the same with the
// memorial PDF, for the example table repeated to 200 beams, beside the
// same table without it.
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "batch/batch.h"
#include "batch/testing/random_beams.h"
#include "gui/batch_pdf.h"

namespace dorva::bench {
namespace {

// The peak resident memory since the last reset, in MiB.
double PeakMiB() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0;
}
// Starts a new high-water mark (Linux: "5" to clear_refs).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// A table of `beams` random beams in a file, written a row at a time.
std::string TableFile(int beams) {
  const std::string path = "/tmp/dorva-bench-table-" + std::to_string(::getpid()) + "-" +
                           std::to_string(beams) + ".csv";
  std::ofstream out(path, std::ios::binary);
  std::mt19937 random(17);
  out << batch::CsvLine(batch::samples::FullHeader(), batch::Dialect::Semicolon);
  for (int i = 1; i <= beams; ++i) {
    out << batch::CsvLine(batch::samples::RandomBeam(random, batch::Dialect::Semicolon, i),
                          batch::Dialect::Semicolon);
  }
  return path;
}

void BM_Table(benchmark::State& state) {
  const int beams = static_cast<int>(state.range(0));
  const std::string in = TableFile(beams);
  const std::string out = in + ".resultados.csv";
  double peak = 0;
  long failed = 0;
  for (auto _ : state) {
    ResetPeak();
    const batch::RunReport r = batch::RunTableFile(in, out, nullptr, {});
    peak = std::max(peak, PeakMiB());
    failed = r.failed;
    if (r.beams != beams || r.outcome == batch::Outcome::Unreadable ||
        r.outcome == batch::Outcome::NotWritten) {
      state.SkipWithError(("the table did not run: " + r.message).c_str());
      break;
    }
  }
  state.counters["beams/s"] = benchmark::Counter(static_cast<double>(beams) *
                                                     static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = peak;
  state.counters["failed"] = static_cast<double>(failed);
  std::remove(in.c_str());
  std::remove(out.c_str());
}
BENCHMARK(BM_Table)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The example table's beams repeated, renamed, up to `beams` rows.
std::string ExampleTable(int beams) {
  std::ifstream example(DORVA_EXAMPLE_TABLE, std::ios::binary);
  std::string header;
  std::getline(example, header);
  std::vector<std::string> rows;
  for (std::string row; std::getline(example, row);) {
    if (!row.empty()) rows.push_back(row);
  }
  const std::string path = "/tmp/dorva-bench-example-" + std::to_string(::getpid()) + "-" +
                           std::to_string(beams) + ".csv";
  std::ofstream out(path, std::ios::binary);
  out << header << "\n";
  for (int i = 0; i < beams && !rows.empty(); ++i) {
    const std::string& row = rows[static_cast<std::size_t>(i) % rows.size()];
    out << "V" << i + 1 << row.substr(row.find(';')) << "\n";
  }
  return path;
}

// The example table with its memorial (range 1) or without (0); random
// beams, every number new, with their memorial (2).
void BM_TableMemorial(benchmark::State& state) {
  constexpr int kBeams = 200;
  const bool memorial = state.range(0) != 0;
  const std::string in = state.range(0) == 2 ? TableFile(kBeams) : ExampleTable(kBeams);
  const std::string out = in + ".resultados.csv";
  const std::string pdf = in + ".pdf";
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    gui::BatchMemorialPdf sink;
    if (memorial && !sink.Open(pdf)) {
      state.SkipWithError("the memorial could not be opened");
      break;
    }
    const batch::RunReport r = batch::RunTableFile(in, out, memorial ? &sink : nullptr, {});
    peak = std::max(peak, PeakMiB());
    if (r.beams != kBeams || r.outcome == batch::Outcome::Unreadable ||
        r.outcome == batch::Outcome::NotWritten || r.outcome == batch::Outcome::Cancelled) {
      state.SkipWithError(("the table did not run: " + r.message).c_str());
      break;
    }
  }
  state.counters["beams/s"] = benchmark::Counter(
      kBeams * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["peak_MiB"] = peak;
  std::remove(in.c_str());
  std::remove(out.c_str());
  std::remove(pdf.c_str());
}
BENCHMARK(BM_TableMemorial)
    ->ArgName("memorial")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace dorva::bench
