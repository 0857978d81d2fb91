// The road a person takes through the program, headless: the rectangular
// design, "Detalhamento" to the detailing window with the design's texts,
// and from there "ELS-W" to the crack-width check. Every window is opened
// through the program (created, shown by the host, destroyed when closed);
// the host's ShowModal fills and presses each window while it is open.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/program.h"
#include "bench/drive.h"
#include "common/term.h"
#include "common/testing/fake_host.h"
#include "crack_check/unit6.h"
#include "rect_design/unit1.h"
#include "rect_detailing/unit3.h"

namespace dorva::bench {
namespace {

// The road as far as `last` (the class name of its last window).
struct Road {
  testing::FakeHost host;
  Program program{host};
  std::string wk;  // the crack width the check wrote

  explicit Road(const std::string& last) {
    host.onShow = [this, last](Form& shown) {
      if (auto* design = dynamic_cast<TForm1*>(&shown)) {
        FillDesign(*design);
        design->Click(design->Button1);
        design->Click(design->btndet);
      } else if (auto* detailing = dynamic_cast<TForm3*>(&shown)) {
        PickDetailingSettings(*detailing);
        detailing->Click(detailing->Button2);
        detailing->Click(detailing->Button1);
        if (last != "TForm3") detailing->Click(detailing->Button3);
      } else if (auto* crack = dynamic_cast<TForm6*>(&shown)) {
        FillCrackExtras(*crack);
        crack->Click(crack->Button2);
        wk = crack->edtwk.text();
      }
    };
  }

  void Walk() {
    host.shown.clear();
    program.Open<TForm1>();
  }

  // Empty when the last walk opened `windows` in turn and showed no message.
  std::string Problem(const std::vector<std::string>& windows) const {
    if (!host.messages.empty()) return "a message on the road: " + host.messages.front();
    if (host.shown != windows) {
      std::string got;
      for (const std::string& w : host.shown) got += " " + w;
      return "the road opened" + (got.empty() ? std::string(" nothing") : got) +
             (windows.back() == "TForm6" && host.shown.size() == 2
                  ? " (ELS-W of the detailing window opened no crack-width window)"
                  : "");
    }
    if (windows.back() == "TForm6" && wk.find_first_not_of(' ') == std::string::npos) {
      return "the crack check wrote no crack width";
    }
    return {};
  }
};

void WalkRoad(benchmark::State& state, const std::vector<std::string>& windows) {
  Road road(windows.back());
  road.Walk();
  if (std::string problem = road.Problem(windows); !problem.empty()) {
    state.SkipWithError(problem.c_str());
    return;
  }
  for (auto _ : state) {
    road.Walk();
    benchmark::DoNotOptimize(road.wk.data());
  }
  if (std::string problem = road.Problem(windows); !problem.empty()) {
    state.SkipWithError(problem.c_str());
  }
}

void BM_Road_DesignToDetailing(benchmark::State& state) {
  WalkRoad(state, {"TForm1", "TForm3"});
}
BENCHMARK(BM_Road_DesignToDetailing);

void BM_Road_DesignToCrackCheck(benchmark::State& state) {
  WalkRoad(state, {"TForm1", "TForm3", "TForm6"});
}
BENCHMARK(BM_Road_DesignToCrackCheck);

// The same with the formulas' texts off, as a table of beams runs without
// a memorial.
void BM_Road_DesignToCrackCheck_Unwritten(benchmark::State& state) {
  const WritingOff off;
  WalkRoad(state, {"TForm1", "TForm3", "TForm6"});
}
BENCHMARK(BM_Road_DesignToCrackCheck_Unwritten);

}  // namespace
}  // namespace dorva::bench
