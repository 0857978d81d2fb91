// The calculation handlers of each window, headless: the window is filled
// once as a person fills it, then each iteration presses its button, as the
// tests and the scenario runner do.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "bench/drive.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"
#include "section_props/unit5.h"
#include "tee_design/unit2.h"

namespace dorva::bench {
namespace {

// Presses `button` of `form` on every iteration, after one press that must
// show no message and write `result`.
template <class F>
void Press(benchmark::State& state, testing::FakeHost& host, F& form, Control& button,
           const Control& result, const char* what) {
  form.Click(button);
  if (!RanThrough(state, host, result, what)) return;
  for (auto _ : state) {
    form.Click(button);
    benchmark::DoNotOptimize(result.text().data());
  }
  RanThrough(state, host, result, what);
}

void BM_RectDesign_Calcular(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm1 form(program);
  FillDesign(form);
  Press(state, host, form, form.Button1, form.edtASSIMPLES, "rectangular design");
}
BENCHMARK(BM_RectDesign_Calcular);

void BM_RectDesign_DoubleCalcular(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm1 form(program);
  FillDoubleDesign(form);
  form.Click(form.Button1);
  Press(state, host, form, form.Button2, form.edtASDUPLA, "double design");
}
BENCHMARK(BM_RectDesign_DoubleCalcular);

// A field that is not a number: the handler stops at the reading and the
// error boundary hands the message to the host.
void BM_RectDesign_CalcularBadField(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm1 form(program);
  FillDesign(form);
  form.EditText(form.edtH, "0,5x");
  benchmark::IterationCount shown = 0;
  for (auto _ : state) {
    form.Click(form.Button1);
    shown += static_cast<benchmark::IterationCount>(host.TakeMessages().size());
  }
  if (shown != state.iterations()) state.SkipWithError("a press showed no message");
}
BENCHMARK(BM_RectDesign_CalcularBadField);

void BM_TeeDesign_Calcular(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm2 form(program);
  FillTee(form);
  Press(state, host, form, form.Button1, form.edtASSIMPLES, "T design");
}
BENCHMARK(BM_TeeDesign_Calcular);

void BM_Detailing_Calcular(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm3 form(program);
  FillDetailing(form);
  Press(state, host, form, form.Button2, form.edtASTTAB, "detailing, Calcular");
}
BENCHMARK(BM_Detailing_Calcular);

void BM_Detailing_Detalhar(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm3 form(program);
  FillDetailing(form);
  form.Click(form.Button2);
  Press(state, host, form, form.Button1, form.edtdrap, "detailing, Detalhar");
}
BENCHMARK(BM_Detailing_Detalhar);

void BM_Section_Read(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm5 form(program);
  FillSection(form);
  // Reading blanks the table; the first row's button is then enabled.
  form.Click(form.Button1);
  if (!form.btnA.enabled()) {
    state.SkipWithError("reading the section enabled no row");
    return;
  }
  for (auto _ : state) form.Click(form.Button1);
  if (!host.messages.empty()) state.SkipWithError(host.messages.front().c_str());
}
BENCHMARK(BM_Section_Read);

// The four rows of the table, one after the other, after a reading.
void BM_Section_Rows(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm5 form(program);
  FillSection(form);
  form.Click(form.Button1);
  for (auto _ : state) {
    for (Button* row : {&form.btnA, &form.btnYS, &form.btnYI, &form.btnI}) form.Click(*row);
    benchmark::DoNotOptimize(form.edtI3.text().data());
  }
  RanThrough(state, host, form.edtI3, "section rows");
}
BENCHMARK(BM_Section_Rows);

void BM_CrackCheck_Verificar(benchmark::State& state) {
  testing::FakeHost host;
  Program program(host);
  TForm6 form(program);
  FillCrack(form);
  Press(state, host, form, form.Button2, form.edtwk, "crack check");
}
BENCHMARK(BM_CrackCheck_Verificar);

}  // namespace
}  // namespace dorva::bench
