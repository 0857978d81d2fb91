// dorva-fuzz [--seeds FIRST-LAST | --seed N] [--actions N] [--hang-seconds S]
//            [--replay-dir DIR] [--shrink-trials N]
//
// Random person actions on every window, from each seed in turn (each seed
// a run of its own, in a child process). After every action: no control
// shows nan or inf, no memorial asked for holds a placeholder or misses a
// result the window shows, every data file saved holds what the window
// shows and every window a data file opened in shows what the file holds,
// every message box is one of the program's messages, no handler runs past
// the time bound, the program does not crash. On a fault
// it prints the seed and writes DIR/dorva-fuzz-seed-N.scn, the fewest
// actions that still fail, for dorva-scenario.
//
// Exit status: 0 when no seed found a fault, 1 when one did, 2 for a wrong
// command line. The last line counts actions, windows, messages and speed.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "common/file_write.h"
#include "tools/fuzz.h"
#include "tools/fuzz_watch.h"

namespace {

struct Options {
  std::uint64_t first = 1;
  std::uint64_t last = 10;
  long long actions = 10000;
  int hangSeconds = 10;
  int shrinkTrials = 3000;
  std::string replayDir = ".";
};

bool Number(const std::string& text, long long* out) {
  if (text.empty() || text.size() > 15) return false;
  long long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  *out = v;
  return true;
}

bool Parse(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    long long n = 0;
    if (arg == "--seeds") {
      const std::size_t dash = value.find('-');
      long long a = 0, b = 0;
      if (dash == std::string::npos || !Number(value.substr(0, dash), &a) ||
          !Number(value.substr(dash + 1), &b) || b < a) {
        return false;
      }
      o->first = std::uint64_t(a);
      o->last = std::uint64_t(b);
    } else if (arg == "--seed" && Number(value, &n)) {
      o->first = o->last = std::uint64_t(n);
    } else if (arg == "--actions" && Number(value, &n) && n > 0) {
      o->actions = n;
    } else if (arg == "--hang-seconds" && Number(value, &n) && n > 0 && n < 3600) {
      o->hangSeconds = int(n);
    } else if (arg == "--shrink-trials" && Number(value, &n)) {
      o->shrinkTrials = int(n);
    } else if (arg == "--replay-dir") {
      o->replayDir = value;
    } else {
      return false;
    }
  }
  return true;
}

using dorva::fuzz::Action;
using dorva::fuzz::Fault;
using dorva::fuzz::Watched;

// Shortens the failing run of `seed`, writes its replay and says where.
void Report(std::uint64_t seed, const Watched& run, const Options& o) {
  const auto subject = dorva::fuzz::ProgramSubject();
  dorva::fuzz::WatchOptions quiet{o.hangSeconds, true};
  auto replay = [&](const std::vector<Action>& actions) {
    return dorva::fuzz::RunWatched(
        subject, [&](dorva::fuzz::Driver& d) { return d.Replay(seed, actions); }, quiet);
  };
  std::vector<Action> shortest = dorva::fuzz::Shorten(
      run.actions,
      [&](const std::vector<Action>& candidate) {
        return replay(candidate).fault.SameAs(run.fault);
      },
      o.shrinkTrials);
  Watched final = replay(shortest);
  if (!final.fault.SameAs(run.fault)) {
    // Not reproduced on its own (it needs the run's earlier programs):
    // the whole last run stands as the replay.
    final = replay(run.actions);
  }
  const std::string scenario = dorva::fuzz::ReplayScenario(seed, final, run.actions.size());
  const std::string path = o.replayDir + "/dorva-fuzz-seed-" + std::to_string(seed) + ".scn";
  std::ofstream(path) << scenario;
  std::cout << "  replay: " << path << " (" << final.actions.size() << " of "
            << run.actions.size() << " actions)\n";
  if (run.fault.kind != Fault::Kind::Crash && run.fault.kind != Fault::Kind::Hang) {
    std::string output;
    if (!dorva::fuzz::ReplayHolds(scenario, quiet, &output)) {
      std::cout << "  the replay does not show the fault with the scenario runner:\n" << output;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  dorva::IgnoreFileSizeSignal();
  Options o;
  if (!Parse(argc, argv, &o)) {
    std::cerr << "usage: dorva-fuzz [--seeds FIRST-LAST | --seed N] [--actions N]\n"
                 "                  [--hang-seconds S] [--replay-dir DIR] [--shrink-trials N]\n";
    return 2;
  }
  const auto subject = dorva::fuzz::ProgramSubject();
  const dorva::fuzz::WatchOptions watch{o.hangSeconds, false};
  const auto started = std::chrono::steady_clock::now();
  long long actions = 0, messages = 0, memorials = 0, dataFiles = 0;
  std::set<std::string> windows;
  int faults = 0;
  for (std::uint64_t seed = o.first; seed <= o.last; ++seed) {
    const Watched run = dorva::fuzz::RunWatched(
        subject, [&](dorva::fuzz::Driver& d) { return d.RunRandom(seed, o.actions); }, watch);
    actions += run.stats.actions;
    messages += run.stats.messages;
    memorials += run.stats.memorials;
    dataFiles += run.stats.dataFiles;
    windows.insert(run.stats.windows.begin(), run.stats.windows.end());
    if (run.fault) {
      ++faults;
      std::cout << "FAULT seed " << seed << ": " << run.fault.Describe() << std::endl;
      Report(seed, run, o);
    }
    if (seed == o.last) break;  // the last seed may be the largest number
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::string names;
  for (const std::string& w : windows) names += (names.empty() ? "" : " ") + w;
  std::printf("%lld actions, %zu windows visited (%s), %lld messages, %lld memorials checked, "
              "%lld data files saved or opened and checked, %.0f actions/s, %d faults\n",
              actions, windows.size(), names.c_str(), messages, memorials, dataFiles,
              seconds > 0 ? double(actions) / seconds : 0.0, faults);
  return faults > 0 ? 1 : 0;
}
