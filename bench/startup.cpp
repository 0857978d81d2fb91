// dorva-startup: measures how long programs take to put their main window on
// the screen, and how much memory they take, side by side on one X display.
//
//   dorva-startup [--runs N] [--settle MS] PROGRAM [PROGRAM...]
//
// A PROGRAM with spaces is a program and its arguments
// ("build/dorva-bare-window --label").
// For each run, every program is started in turn (the order alternates from
// run to run) and timed from just before it is started until the X server
// maps its first top-level window; at that moment the processor time its
// threads have used so far is read too (less sensitive than the clock to
// other work on the machine). MS milliseconds later (so that the window has
// painted) it is ended and its peak resident memory read from the kernel.
// A first, uncounted run warms the caches. Prints the medians, the fastest
// and the slowest time, and each program's ratios to the last one (the
// yardstick). Not a test: it asserts nothing about the figures; it fails
// only when a program does not start or shows no window within 30 s.
#include <sys/resource.h>
#include <sys/wait.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double mappedMs;
  double cpuMs;
  double peakMiB;
};

// The processor time all threads of `pid` have run so far, in ms (the first
// field of each thread's schedstat, in ns).
double CpuMs(pid_t pid) {
  double ns = 0;
  std::error_code error;
  const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
  for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
    std::ifstream stat(task.path() / "schedstat");
    double run = 0;
    if (stat >> run) ns += run;
  }
  return ns / 1e6;
}

struct Display {
  xcb_connection_t* connection = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t wmPid = XCB_ATOM_NONE;
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The process that owns `window` by its _NET_WM_PID, 0 when it does not say.
pid_t OwnerOf(const Display& d, xcb_window_t window) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      d.connection,
      xcb_get_property(d.connection, 0, window, d.wmPid, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  pid_t pid = 0;
  if (reply && xcb_get_property_value_length(reply) == 4) {
    pid = static_cast<pid_t>(*static_cast<uint32_t*>(xcb_get_property_value(reply)));
  }
  std::free(reply);
  return pid;
}

// Waits until a top-level window of `child` is mapped; false after `limit`.
bool WaitForMap(const Display& d, pid_t child, Clock::time_point limit) {
  pollfd fd{xcb_get_file_descriptor(d.connection), POLLIN, 0};
  while (Clock::now() < limit) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(d.connection)) {
      const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
      const bool ours = mapped && !map->override_redirect && map->event == d.root &&
                        [&] {
                          const pid_t owner = OwnerOf(d, map->window);
                          return owner == 0 || owner == child;
                        }();
      std::free(event);
      if (ours) return true;
    }
    if (xcb_connection_has_error(d.connection)) return false;
    poll(&fd, 1, 5);
  }
  return false;
}

// One start of `program`; false when it showed no window in time.
bool Measure(const Display& d, const std::string& program, int settleMs, Sample& out) {
  xcb_flush(d.connection);
  const Clock::time_point start = Clock::now();
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    std::vector<std::string> words;
    std::istringstream in(program);
    for (std::string word; in >> word;) words.push_back(word);
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  const bool shown = WaitForMap(d, child, start + std::chrono::seconds(30));
  const Clock::time_point mapped = Clock::now();
  out.cpuMs = CpuMs(child);
  if (shown) usleep(static_cast<useconds_t>(settleMs) * 1000);
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  out.mappedMs = std::chrono::duration<double, std::milli>(mapped - start).count();
  out.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
  return shown;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

int Usage() {
  std::fprintf(stderr, "usage: dorva-startup [--runs N] [--settle MS] PROGRAM [PROGRAM...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 15, settleMs = 300;
  std::vector<std::string> programs;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--runs" || arg == "--settle") && i + 1 < argc) {
      (arg == "--runs" ? runs : settleMs) = std::atoi(argv[++i]);
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      programs.push_back(arg);
    }
  }
  if (programs.empty() || runs < 1 || settleMs < 0) return Usage();

  Display d;
  int screen = 0;
  d.connection = xcb_connect(nullptr, &screen);
  if (xcb_connection_has_error(d.connection)) {
    std::fprintf(stderr, "dorva-startup: no X display (run it under xvfb-run -a)\n");
    return 2;
  }
  xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(d.connection));
  for (int s = 0; s < screen; ++s) xcb_screen_next(&it);
  d.root = it.data->root;
  d.wmPid = Atom(d.connection, "_NET_WM_PID");
  const uint32_t mask[] = {XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
  xcb_change_window_attributes(d.connection, d.root, XCB_CW_EVENT_MASK, mask);

  std::vector<std::vector<Sample>> samples(programs.size());
  for (int run = 0; run <= runs; ++run) {
    for (std::size_t k = 0; k < programs.size(); ++k) {
      const std::size_t p = run % 2 ? programs.size() - 1 - k : k;
      Sample sample{};
      if (!Measure(d, programs[p], settleMs, sample)) {
        std::fprintf(stderr, "dorva-startup: %s showed no window\n", programs[p].c_str());
        return 1;
      }
      if (run > 0) samples[p].push_back(sample);  // run 0 warms the caches
    }
  }

  std::vector<double> time(programs.size()), cpu(programs.size()), memory(programs.size());
  std::printf("%d runs each, side by side\n", runs);
  std::printf("%-28s %10s %8s %8s %10s %9s\n", "program", "mapped ms", "fastest", "slowest",
              "cpu ms", "peak MiB");
  for (std::size_t p = 0; p < programs.size(); ++p) {
    std::vector<double> t, c, m;
    for (const Sample& s : samples[p]) {
      t.push_back(s.mappedMs);
      c.push_back(s.cpuMs);
      m.push_back(s.peakMiB);
    }
    time[p] = Median(t);
    cpu[p] = Median(c);
    memory[p] = Median(m);
    std::printf("%-28s %10.1f %8.1f %8.1f %10.1f %9.1f\n", programs[p].c_str(), time[p],
                *std::min_element(t.begin(), t.end()), *std::max_element(t.begin(), t.end()),
                cpu[p], memory[p]);
  }
  const std::size_t base = programs.size() - 1;
  for (std::size_t p = 0; p < base; ++p) {
    std::printf("%s / %s: start-up %.2f× (processor time %.2f×), peak memory %.2f×\n",
                programs[p].c_str(), programs[base].c_str(), time[p] / time[base],
                cpu[p] / cpu[base], memory[p] / memory[base]);
  }
  xcb_disconnect(d.connection);
  return 0;
}
