/*
 * Runs fuzzing jobs and scenario replays in forked children and judges them from the parent. A
 * child sends one-line records down a pipe; RunChild splits the stream into lines and watches for
 * silence, and RunWatched turns the lines back into actions, messages, counts and a fault. What
 * was sent before a crash therefore survives it. Shorten cuts a failing action list,
 * ReplayScenario writes a watched result as scenario text, and ReplayHolds runs such text through
 * the same RunChild.
 */
#include "tools/fuzz_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "common/file_write.h"
#include "tools/fuzz.h"
#include "tools/scenario.h"

namespace dorva::fuzz {

namespace {

// --- a child process reporting lines -----------------------------------

void WriteAll(int fd, const std::string& data) {
  // Loops because a pipe may accept only part of the data. Call it only in the child: on failure
  // it ends the whole process.
  const char* p = data.data();
  std::size_t left = data.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ::_exit(120);  // the parent is gone
    p += n;
    left -= static_cast<std::size_t>(n);
  }
}

// A record: one letter, then fields separated by tabs, then a line feed.
// Fields never hold a tab or line feed (Action::Encode escapes them).
std::vector<std::string> Fields(const std::string& line) {
  // Empty fields are kept, so "a\t\tb" gives three fields and an empty line gives one empty field.
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

// Sends the steps of a run to the parent.
class Reporter : public Observer {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void NewRun() override { WriteAll(fd_, "R\n"); }
  // Written straight to the pipe with no buffer in the child, so the record stays readable after
  // the child dies.
  void BeforeAction(const Action& action) override { WriteAll(fd_, "A" + action.Encode() + "\n"); }
  void Message(const std::string& text) override { WriteAll(fd_, "M" + Escape(text) + "\n"); }
  void MemorialChecked() override { WriteAll(fd_, "W\n"); }
  void DataFileChecked() override { WriteAll(fd_, "D\n"); }

 private:
  int fd_;
};

struct ChildEnd {
  // Test this before `status`, which after a hang normally shows only the parent's own SIGKILL.
  bool hung = false;
  int status = 0;  // from waitpid
};

// Forks; the child runs `body(fd)` and ends with its result as exit status.
// The parent hands each line the child writes to `onLine`, and kills the
// child when it writes nothing for `hangSeconds`.
ChildEnd RunChild(const std::function<int(int fd)>& body,
                  const std::function<void(const std::string&)>& onLine,
                  const WatchOptions& options) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("dorva-fuzz: no pipe");
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid < 0) throw std::runtime_error("dorva-fuzz: cannot start a child process");
  if (pid == 0) {
    ::close(fds[0]);
    // Records use the pipe's own descriptor, so redirecting both standard streams loses none of
    // them.
    if (options.quiet) {
      const int null = ::open("/dev/null", O_WRONLY);
      if (null >= 0) {
        ::dup2(null, STDERR_FILENO);
        ::dup2(null, STDOUT_FILENO);
      }
    }
    int code = 0;
    // An exception must not unwind into the parent's code copied by the fork; it becomes the
    // nonzero status 121.
    try {
      code = body(fds[1]);
    } catch (...) {
      code = 121;
    }
    // _exit skips stdio flushing as well as the exit handlers inherited from the parent, so stdout
    // is flushed by hand.
    std::fflush(stdout);
    ::_exit(code);
  }
  ::close(fds[1]);
  // The parent's copy of the write end had to be closed first: while it is open, read never
  // reports end of file and a finished child would look hung.
  ChildEnd end;
  std::string pending;
  char buffer[65536];
  pollfd p{fds[0], POLLIN, 0};
  while (true) {
    // The timeout starts anew at each call, so it limits silence, not the total run time.
    const int ready = ::poll(&p, 1, options.hangSeconds * 1000);
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      end.hung = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // After the child dies, read still hands over what is left in the pipe before it returns 0, so
    // the last records are not lost.
    if (n <= 0) break;
    pending.append(buffer, static_cast<std::size_t>(n));
    std::size_t start = 0;
    // A read can stop in the middle of a record. From "Aab\nMx" the line "Aab" is delivered and
    // "Mx" waits for the next read.
    for (std::size_t nl; (nl = pending.find('\n', start)) != std::string::npos; start = nl + 1) {
      onLine(pending.substr(start, nl - start));
    }
    pending.erase(0, start);
  }
  ::close(fds[0]);
  while (::waitpid(pid, &end.status, 0) < 0 && errno == EINTR) {
  }
  return end;
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status)) {
    const int sig = WTERMSIG(status);
    const char* name = ::strsignal(sig);
    return "signal " + std::to_string(sig) + (name ? std::string(" ") + name : "");
  }
  return "exit status " + std::to_string(WEXITSTATUS(status));
}

constexpr int kFinished = 0;

}  // namespace

// The runner is given this folder's path, so keep the object alive until the run ends. If no
// folder can be made, folder_ stays empty and the runner gets a path not expected to exist.
ReplayFolder::ReplayFolder(ScenarioRunner& runner) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/dorva-replay-XXXXXX";
  // mkdtemp replaces the X's inside `pattern` itself, which then holds the real name.
  if (::mkdtemp(pattern.data())) folder_ = pattern;
  runner.setMemorialWriter(PretendWriteMemorial);
  runner.setDataWriter(WriteWhole);
  runner.setFolder(folder_.empty() ? std::string("/nonexistent") : folder_);
}

ReplayFolder::~ReplayFolder() {
  if (folder_.empty()) return;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

// `onLine` runs in the parent and fills `w`; `body` runs in the child, where changes to captured
// variables would never reach the parent. Results must therefore travel as records.
Watched RunWatched(const SubjectFactory& subject, const std::function<Fault(Driver&)>& job,
                   const WatchOptions& options) {
  Watched w;
  bool finished = false;
  auto onLine = [&](const std::string& line) {
    if (line.empty()) return;
    const std::string rest = line.substr(1);
    switch (line[0]) {
      case 'R':
        // The counts add up over all program runs, while the actions and messages start again with
        // each one.
        ++w.stats.runs;
        w.actions.clear();
        w.messages.clear();
        break;
      case 'A': {
        Action a;
        if (Action::Decode(rest, &a)) {
          ++w.stats.actions;
          w.stats.windows.insert(a.window);
          w.actions.push_back(std::move(a));
          // Keeps `messages` the same length as `actions`; ReplayScenario reads both with one
          // index.
          w.messages.emplace_back();
        }
        break;
      }
      case 'M':
        ++w.stats.messages;
        // A message that comes before the first action is counted but has no action to be stored
        // under.
        if (!w.messages.empty()) w.messages.back().push_back(Unescape(rest));
        break;
      case 'F': {
        // The order of the fields must match the "F" record written in `body`.
        const auto f = Fields(rest);
        if (f.size() == 6) {
          w.fault.kind = static_cast<Fault::Kind>(std::stoi(f[0]));
          w.fault.detail = Unescape(f[1]);
          w.fault.window = Unescape(f[2]);
          w.fault.shown = Unescape(f[3]);
          w.fault.onTop = f[4] == "1";
          w.fault.line = std::stoi(f[5]);
        }
        break;
      }
      case 'W':
        ++w.stats.memorials;
        break;
      case 'D':
        ++w.stats.dataFiles;
        break;
      case 'S':
        // The run finished: the windows it saw.
        for (const std::string& window : Fields(rest)) {
          // The sender puts a tab before each name, so the first field is empty; with no windows
          // it is the only one.
          if (!window.empty()) w.stats.windows.insert(window);
        }
        // Tells a job that reached its end from a process that exited early with status 0.
        finished = true;
        break;
      default: break;
    }
  };
  auto body = [&](int fd) {
    Reporter reporter(fd);
    Driver driver(subject, &reporter);
    const Fault fault = job(driver);
    if (fault) {
      WriteAll(fd, "F" + std::to_string(static_cast<int>(fault.kind)) + "\t" +
                       Escape(fault.detail) + "\t" + Escape(fault.window) + "\t" +
                       Escape(fault.shown) + "\t" + (fault.onTop ? "1" : "0") + "\t" +
                       std::to_string(fault.line) + "\n");
    }
    std::string windows;
    for (const std::string& window : driver.stats().windows) windows += "\t" + window;
    WriteAll(fd, "S" + windows + "\n");
    // Also returned when a fault was found: the "F" record carries it, and another status would
    // turn it into a Crash.
    return kFinished;
  };
  const ChildEnd end = RunChild(body, onLine, options);
  // The hang comes first because a killed child also meets the crash condition. Either one
  // replaces a fault reported earlier.
  if (end.hung) {
    w.fault = Fault{Fault::Kind::Hang, std::to_string(options.hangSeconds) + " s"};
  } else if (!finished || !WIFEXITED(end.status) || WEXITSTATUS(end.status) != kFinished) {
    w.fault = Fault{Fault::Kind::Crash, HowItEnded(end.status)};
  }
  return w;
}

std::vector<Action> Shorten(std::vector<Action> actions,
                            const std::function<bool(const std::vector<Action>&)>& fails,
                            int maxTrials) {
  int trials = 0;
  auto test = [&](const std::vector<Action>& candidate) {
    // Once the trials are used up, candidates are refused, so `actions` stays a list for which
    // `fails` held.
    if (trials >= maxTrials) return false;
    ++trials;
    return fails(candidate);
  };
  // Delta debugging: drop chunks of a shrinking size while the rest fails.
  std::size_t chunks = 2;
  while (actions.size() >= 2 && trials < maxTrials) {
    // Rounded up, so never zero: 10 actions in 4 chunks give size 3, that is 3, 3, 3 and 1.
    const std::size_t size = (actions.size() + chunks - 1) / chunks;
    bool dropped = false;
    for (std::size_t start = 0; start < actions.size() && trials < maxTrials;) {
      std::vector<Action> rest(actions.begin(), actions.begin() + std::ptrdiff_t(start));
      const std::size_t end = std::min(actions.size(), start + size);
      rest.insert(rest.end(), actions.begin() + std::ptrdiff_t(end), actions.end());
      if (!rest.empty() && test(rest)) {
        // `start` stays put, since the following chunk has moved into the gap.
        actions = std::move(rest);
        dropped = true;
      } else {
        start = end;
      }
    }
    if (dropped) {
      // Keeps the chunk size about the same: 8 actions in 4 chunks, less one chunk, are 6 in 3,
      // still size 2.
      chunks = std::max<std::size_t>(chunks - 1, 2);
    } else {
      // A pass over single actions that drops nothing ends the search; otherwise the chunks get
      // finer, with at most one per action.
      if (size == 1) break;
      chunks = std::min(actions.size(), chunks * 2);
    }
  }
  return actions;
}

std::string ReplayScenario(std::uint64_t seed, const Watched& replay, std::size_t original) {
  const Fault& fault = replay.fault;
  std::ostringstream out;
  out << "# dorva-fuzz, seed " << seed << ": " << fault.Describe() << "\n";
  out << "# " << replay.actions.size() << " of the run's " << original << " actions. ";
  if (fault.kind == Fault::Kind::Crash || fault.kind == Fault::Kind::Hang) {
    out << "The last action is the one that fails.\n";
  } else {
    out << "Every expectation holds while\n# the fault is there; the last one shows it.\n";
  }
  // The starting separator depends on the seed, so the replay sets it before the first action.
  if (Driver::StartSeparator(seed) != U',') out << "separator \".\"\n";
  const bool message = fault.kind == Fault::Kind::ForeignMessage ||
                       fault.kind == Fault::Kind::InternalError;
  for (std::size_t i = 0; i < replay.actions.size(); ++i) {
    const bool last = i + 1 == replay.actions.size();
    // Goes before the action, because nothing after it would be reached.
    if (last && (fault.kind == Fault::Kind::Crash || fault.kind == Fault::Kind::Hang)) {
      out << "# the fault: " << KindName(fault.kind) << "\n";
    }
    out << replay.actions[i].ScenarioLine() << "\n";
    for (const std::string& text : replay.messages[i]) {
      if (last && message && text == fault.detail) out << "# the fault:\n";
      out << "expect-message " << QuoteText(text) << "\n";
    }
  }
  if (fault.kind == Fault::Kind::BadMemorial) {
    std::string said = fault.Describe();
    // A raw line feed would end the comment and leave the rest to be read as a step.
    for (std::size_t at; (at = said.find('\n')) != std::string::npos;) said.replace(at, 1, "\\n");
    out << "# the fault: " << said << "\n";
  }
  if (fault.kind == Fault::Kind::NotFinite) {
    out << "# the fault: " << fault.window << "." << fault.detail << " shows "
        << QuoteText(fault.shown) << "\n";
    // Only a fault with `onTop` set gets an expectation; otherwise the comment above stands alone.
    if (fault.onTop && fault.line > 0) {
      out << "expect-line " << fault.detail << " " << fault.line << " " << QuoteText(fault.shown)
          << "\n";
    } else if (fault.onTop) {
      out << "expect " << fault.detail << " " << QuoteText(fault.shown) << "\n";
    }
  }
  return out.str();
}

bool ReplayHolds(const std::string& scenario, const WatchOptions& options, std::string* output) {
  std::vector<std::string> lines;
  std::istringstream in(scenario);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  auto body = [&](int fd) {
    std::ostringstream printed;
    ScenarioRunner runner("replay", lines, printed);
    // As the driver did: memorials checked, not written; the data files
    // the scenario saves and opens in a folder of its own.
    ReplayFolder folder(runner);
    const bool held = runner.Run() == ScenarioRunner::Outcome::Passed;
    // The output is sent only after the run, so here `hangSeconds` limits the whole scenario, not
    // one action.
    WriteAll(fd, printed.str());
    return held ? 0 : 1;
  };
  std::string printed;
  const ChildEnd end =
      RunChild(body, [&](const std::string& line) { printed += line + "\n"; }, options);
  if (output) *output = printed;
  // A failed expectation (1), an exception (121), a signal and a hang all give false.
  return !end.hung && WIFEXITED(end.status) && WEXITSTATUS(end.status) == 0;
}

}  // namespace dorva::fuzz
