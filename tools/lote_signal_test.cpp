// dorva-lote stopped by a signal while it writes: the new files it had begun
// are removed, the results and memorial already there stay byte for byte,
// and the exit status is 128 plus the signal's number. Every wait is bounded.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/testing/temp_folder.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// A folder of the test's own, removed with what is in it.
class Folder : public dorva::testing::TempFolder {
 public:
  Folder() : TempFolder("dorva-lote-signal") {}
};

using dorva::testing::ReadFile;

// A sound beam many times over: minutes of work, so the signal always comes
// mid-run.
std::string BigTable() {
  std::string table =
      "nome;secao;bw;h;d;bf;hf;mg1;mg2;mq;gf_g1;gf_g2;gf_q;md;sinal;fck;gama_c;gama_s;xd_lim;"
      "d_linha;classe;tolerancia;brita;phi_estribo;compressao;es;psi1\n";
  for (int i = 0; i < 200000; ++i) {
    table += "V" + std::to_string(i) +
             ";retangular;0,2;0,5;0,45;;;50;30;20;1,4;1,4;1,4;;;25;1,4;1,15;0,628;;II;10;1;5;"
             "porta estribos;210000;0,4\n";
  }
  return table;
}

// The size of the largest file in `folder` that is none of `known`.
long long NewFileSize(const Folder& folder, const std::set<std::string>& known) {
  long long largest = -1;
  for (const std::string& name : folder.Names()) {
    struct stat st {};
    if (!known.count(name) && ::stat((folder / name).c_str(), &st) == 0) {
      largest = std::max<long long>(largest, st.st_size);
    }
  }
  return largest;
}

// Waits at most `limit` for the child to end: its wait status, or none.
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds limit) {
  const auto end = Clock::now() + limit;
  while (Clock::now() < end) {
    int status = 0;
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return status;
    if (got < 0) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

struct StopCase {
  int signal;
  int status;
  bool memorial;
};

class LoteStopped : public ::testing::TestWithParam<StopCase> {};

TEST_P(LoteStopped, LeavesNoTemporaryAndKeepsTheEarlierFiles) {
  const StopCase c = GetParam();
  Folder folder;
  std::ofstream(folder / "in.csv", std::ios::binary) << BigTable();
  std::ofstream(folder / "out.csv", std::ios::binary) << "earlier results\n";
  std::ofstream(folder / "out.pdf", std::ios::binary) << "earlier memorial\n";
  const std::set<std::string> known{"in.csv", "out.csv", "out.pdf"};

  std::vector<std::string> args{DORVA_LOTE, folder / "in.csv", "-o", folder / "out.csv"};
  if (c.memorial) args.insert(args.end(), {"--memorial", folder / "out.pdf"});
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
  }
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  // The child starts with the signal's default action, whatever this
  // process was started with (a background job ignores SIGINT).
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, c.signal);
  posix_spawnattr_setsigdefault(&attr, &defaults);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);
  // Its summary line and message go nowhere.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  ASSERT_EQ(spawned, 0) << DORVA_LOTE;

  // Rows are being written: the new results file beside the old one has
  // grown past its header.
  const auto end = Clock::now() + std::chrono::seconds(60);
  bool writing = false;
  while (!writing && Clock::now() < end) {
    writing = NewFileSize(folder, known) > 4096;
    if (!writing) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, c.signal);
  std::optional<int> status = WaitFor(pid, std::chrono::seconds(30));
  if (!status) {
    ::kill(pid, SIGKILL);
    WaitFor(pid, std::chrono::seconds(10));
  }
  ASSERT_TRUE(writing) << "no results were being written within 60 s";
  ASSERT_TRUE(status) << "dorva-lote did not end within 30 s of the signal";
  ASSERT_TRUE(WIFEXITED(*status)) << "ended by signal " << WTERMSIG(*status);
  EXPECT_EQ(WEXITSTATUS(*status), c.status);
  EXPECT_EQ(folder.Names(), known);
  EXPECT_EQ(ReadFile(folder / "out.csv"), "earlier results\n");
  EXPECT_EQ(ReadFile(folder / "out.pdf"), "earlier memorial\n");
}

std::string CaseName(const ::testing::TestParamInfo<StopCase>& row) {
  return std::string(row.param.signal == SIGTERM ? "sigterm" : "sigint") +
         (row.param.memorial ? "_with_memorial" : "");
}

INSTANTIATE_TEST_SUITE_P(Signals, LoteStopped,
                         ::testing::Values(StopCase{SIGTERM, 143, false},
                                           StopCase{SIGINT, 130, false},
                                           StopCase{SIGTERM, 143, true}),
                         CaseName);

}  // namespace
