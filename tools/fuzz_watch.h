// Watching random-action runs from outside: each run goes in a child
// process that reports every action to its parent before doing it, so a run
// that crashes or hangs still leaves the actions that led there. Then the
// failing actions are shortened by delta debugging and written as a
// scenario that dorva-scenario replays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/fuzz.h"
#include "tools/scenario.h"

namespace dorva::fuzz {

struct WatchOptions {
  int hangSeconds = 10;  // an action running longer than this is a hang
  bool quiet = false;    // the child's standard error goes nowhere
};

// What a watched run did: its fault, its counts, and the actions of its
// last program run (the fault lies in them), each with the messages it
// showed.
struct Watched {
  Fault fault;
  Stats stats;
  std::vector<Action> actions;
  std::vector<std::vector<std::string>> messages;  // messages[i] after actions[i]
};

// Runs `job` on a fresh driver in a child process and watches it. A child
// that dies is a Crash, one that goes `hangSeconds` without finishing an
// action a Hang.
Watched RunWatched(const SubjectFactory& subject, const std::function<Fault(Driver&)>& job,
                   const WatchOptions& options);

// The fewest actions (found by delta debugging, then one by one) for which
// `fails` still holds; `fails(actions)` must hold. Stops trying after
// `maxTrials` calls of `fails`.
std::vector<Action> Shorten(std::vector<Action> actions,
                            const std::function<bool(const std::vector<Action>&)>& fails,
                            int maxTrials);

// The scenario that replays a failing run: its actions, the message checks
// after them, and at the end the fault as it shows (an expectation that
// holds while the fault is there, or a comment for a crash or a hang).
std::string ReplayScenario(std::uint64_t seed, const Watched& replay, std::size_t original);

// Sets a runner up to replay a driver's actions as the driver did them:
// memorials checked and not written (PretendWriteMemorial), data files
// written and read in a folder of its own, removed when it ends.
class ReplayFolder {
 public:
  explicit ReplayFolder(ScenarioRunner& runner);
  ~ReplayFolder();
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;

 private:
  std::string folder_;
};

// Runs the scenario text with the scenario runner in a child process:
// true when every expectation in it held. `output` gets what it printed.
bool ReplayHolds(const std::string& scenario, const WatchOptions& options, std::string* output);

}  // namespace dorva::fuzz
