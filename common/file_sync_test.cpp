// A file is on the disk before it takes its name: the writer syncs the new
// file before moving it over the target, and a sync that fails leaves the
// earlier file as it was and nothing beside it. The system's fsync and
// rename are wrapped at link time (-Wl,--wrap), so the test sees the order
// of the calls and can make a sync fail.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/file_write.h"

extern "C" {
int __real_fsync(int fd);
int __real_rename(const char* from, const char* to);
}

namespace {

std::vector<std::string> calls;  // "fsync" and "rename", in order
int failSyncWith = 0;            // errno of the next fsync, when not 0

}  // namespace

extern "C" int __wrap_fsync(int fd) {
  calls.push_back("fsync");
  if (failSyncWith != 0) {
    errno = failSyncWith;
    failSyncWith = 0;
    return -1;
  }
  return __real_fsync(fd);
}

extern "C" int __wrap_rename(const char* from, const char* to) {
  calls.push_back("rename");
  return __real_rename(from, to);
}

namespace dorva {
namespace {

namespace fs = std::filesystem;

class FileSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-sync-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::ofstream(dir / "earlier.csv") << "earlier";
    calls.clear();
    failSyncWith = 0;
  }
  void TearDown() override {
    failSyncWith = 0;
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
  fs::path dir;
};

TEST_F(FileSyncTest, TheNewFileIsSyncedBeforeItTakesTheName) {
  struct Case {
    const char* name;
    bool streamed;  // WholeFileWriter a piece at a time, or WriteWhole
  } cases[] = {{"whole", false}, {"streamed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    const std::string target = (dir / "earlier.csv").string();
    if (c.streamed) {
      WholeFileWriter writer;
      ASSERT_TRUE(writer.Open(target));
      ASSERT_TRUE(writer.Write("novo;"));
      ASSERT_TRUE(writer.Write("arquivo"));
      ASSERT_TRUE(writer.Commit());
    } else {
      ASSERT_TRUE(WriteWhole(target, "novo;arquivo"));
    }
    EXPECT_EQ(Read("earlier.csv"), "novo;arquivo");
    // The file's sync, the rename, then the folder's sync.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync", "rename", "fsync"}));
    EXPECT_EQ(Names(), std::vector<std::string>{"earlier.csv"});
    std::ofstream(dir / "earlier.csv", std::ios::trunc) << "earlier";
  }
}

TEST_F(FileSyncTest, ASyncThatFailsKeepsTheEarlierFileAndLeavesNothing) {
  struct Case {
    const char* name;
    int error;
    FileFailure failure;
  } cases[] = {
      {"disk_full", ENOSPC, FileFailure::DiskFull},
      {"input_output", EIO, FileFailure::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls.clear();
    failSyncWith = c.error;
    const WriteResult result = WriteWhole((dir / "earlier.csv").string(), "novo");
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, c.failure);
    EXPECT_EQ(calls, std::vector<std::string>{"fsync"});  // never renamed
    EXPECT_EQ(Read("earlier.csv"), "earlier");
    EXPECT_EQ(Names(), std::vector<std::string>{"earlier.csv"});
  }
}

}  // namespace
}  // namespace dorva
