// dorva-bench: the handlers, the road through the windows and the windows'
// first paint, measured with Google Benchmark (its usual flags apply, e.g.
// --benchmark_filter=Road). Not a test: it asserts no time.
#include <benchmark/benchmark.h>

#include "gui/screenshot.h"

int main(int argc, char** argv) {
  dorva::gui::EnsureQtApplication();  // offscreen unless QT_QPA_PLATFORM says otherwise
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
