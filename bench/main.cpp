// dorva-bench: the handlers, the road through the windows and the windows'
// first paint, measured with Google Benchmark (its usual flags apply, e.g.
// --benchmark_filter=Road). Not a test: it asserts no time.
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include "gui/screenshot.h"

namespace {

// The offscreen platform says, for every window shown, that it keeps no
// size hints; the benchmarks show hundreds of windows. Other messages pass.
QtMessageHandler qtDefault = nullptr;
void Quieter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains(QLatin1String("does not support propagateSizeHints"))) return;
  qtDefault(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  qtDefault = qInstallMessageHandler(Quieter);
  dorva::gui::EnsureQtApplication();  // offscreen unless QT_QPA_PLATFORM says otherwise
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
