// The scenario runner on any text: it passes, fails or reports a wrong
// scenario, and never crashes or hangs, whatever the commands do to the
// windows.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "tools/scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::ostringstream out;
  dorva::ScenarioRunner runner("fuzz.scn", dorva::ScenarioLines(text), out);
  runner.Run();
  return 0;
}
