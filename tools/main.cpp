// dorva-scenario FILE...   runs each scenario file from a fresh program
// dorva-scenario -         reads one scenario from standard input
//
// Exit status: 0 when every expectation held, 1 when one failed, 2 when a
// scenario itself is wrong. The last line counts the expectations.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/file_write.h"
#include "tools/scenario.h"

#ifdef DORVA_WITH_GUI
#include "gui/memorial_pdf.h"
#include "gui/screenshot.h"
#endif

namespace {

// An empty input sets failbit on text alone, so it counts as read and gives no lines.
bool ReadLines(std::istream& in, std::vector<std::string>* lines) {
  std::ostringstream text;
  text << in.rdbuf();
  *lines = dorva::ScenarioLines(text.str());
  return !in.bad();
}

}  // namespace

int main(int argc, char** argv) {
  dorva::IgnoreFileSizeSignal();
  if (argc < 2) {
    std::cerr << "usage: dorva-scenario FILE... | -\n";
    return 2;
  }
  // Both stay empty without the GUI: the runner then answers a screenshot command with an error
  // and a memorial with a failed write.
  dorva::ScenarioRunner::Screenshooter shooter;
  dorva::ScenarioRunner::MemorialWriter memorialWriter;
#ifdef DORVA_WITH_GUI
  // Qt is started inside the lambda, so only a scenario that takes a screenshot or writes a
  // memorial needs it.
  shooter = [](dorva::Form& form, const std::string& path) {
    dorva::gui::EnsureQtApplication();
    return dorva::gui::SaveScreenshot(form, path);
  };
  memorialWriter = [](const dorva::Memorial& memorial, const std::string& path) {
    dorva::gui::EnsureQtApplication();
    return dorva::gui::WriteMemorialPdf(memorial, path);
  };
#endif
  int passed = 0;
  int failed = 0;
  bool anyError = false;
  for (int i = 1; i < argc; ++i) {
    std::string name = argv[i];
    std::vector<std::string> lines;
    if (name == "-") {
      name = "<stdin>";
      ReadLines(std::cin, &lines);
    } else {
      std::ifstream file(name);
      if (!file || !ReadLines(file, &lines)) {
        std::cout << "ERROR " << name << ": cannot read the file\n";
        // The other files still run, and the exit status becomes 2.
        anyError = true;
        continue;
      }
    }
    // A runner for each file keeps windows, messages and queued file names from passing into the
    // next scenario.
    dorva::ScenarioRunner runner(name, std::move(lines), std::cout, shooter);
    runner.setMemorialWriter(memorialWriter);
    runner.setDataWriter(dorva::WriteWhole);
    auto outcome = runner.Run();
    passed += runner.passed();
    failed += runner.failed();
    if (outcome == dorva::ScenarioRunner::Outcome::ScenarioError) anyError = true;
  }
  std::cout << passed << " passed, " << failed << " failed" << std::endl;
  // A wrong scenario outranks a failed expectation: with one of each among the files the status is
  // 2, not 1.
  if (anyError) return 2;
  return failed > 0 ? 1 : 0;
}
