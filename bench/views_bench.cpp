// The windows offscreen: building each window from its model (widgets,
// binding, first sync) and its first paint, as the screenshot command draws
// it. The platform is offscreen unless QT_QPA_PLATFORM says otherwise.
#include <memory>

#include <QCoreApplication>
#include <QPixmap>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "app/unit4.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"
#include "crack_check/unit8.h"
#include "gui/main_window.h"
#include "gui/views.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"
#include "tee_detailing/unit7.h"

namespace dorva::bench {
namespace {

// Shows `window` without putting it on a screen, lets it lay itself out and
// paints it once; false when nothing was painted.
bool FirstPaint(QWidget& window) {
  window.setAttribute(Qt::WA_DontShowOnScreen);
  window.show();
  QCoreApplication::processEvents();
  const QPixmap picture = window.grab();
  benchmark::DoNotOptimize(picture.cacheKey());
  return !picture.isNull() && picture.width() > 0;
}

template <class F>
void BM_Window(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  F form(program);
  for (auto _ : state) {
    std::unique_ptr<gui::FormDialog> dialog = gui::CreateView(form);
    if (!FirstPaint(*dialog)) {
      state.SkipWithError("the window painted nothing");
      break;
    }
  }
}
BENCHMARK(BM_Window<TForm1>)->Name("BM_Window/RectDesign")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm2>)->Name("BM_Window/TeeDesign")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm3>)->Name("BM_Window/Detailing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm5>)->Name("BM_Window/Section")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm6>)->Name("BM_Window/CrackCheck")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm7>)->Name("BM_Window/TeeDetailing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Window<TForm8>)->Name("BM_Window/TeeCrackCheck")->Unit(benchmark::kMillisecond);

void BM_Window_Main(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  for (auto _ : state) {
    gui::MainWindow window(program.mainForm());
    if (!FirstPaint(window)) {
      state.SkipWithError("the window painted nothing");
      break;
    }
  }
}
BENCHMARK(BM_Window_Main)->Name("BM_Window/Main")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dorva::bench
