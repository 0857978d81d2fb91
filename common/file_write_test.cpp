// The place chosen for a document, looked at before anything is opened.
#include "common/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace dorva {
namespace {

namespace fs = std::filesystem;

class TargetProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-target-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::ofstream(dir / "earlier.pdf") << "%PDF earlier";
    fs::create_directory(dir / "folder.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0600), 0);
    fs::create_symlink(dir / "nothing.pdf", dir / "dangling.pdf");
    fs::create_symlink(dir / "pipe.pdf", dir / "to-pipe.pdf");
    fs::create_symlink(dir / "earlier.pdf", dir / "to-earlier.pdf");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::permissions(dir, fs::perms::owner_all, ignored);
    fs::remove_all(dir, ignored);
  }
  std::string At(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
};

TEST_F(TargetProblemTest, ARegularFileOrANewNameIsFineAnythingElseIsRefused) {
  const struct {
    const char* name;
    std::optional<FileFailure> problem;
  } cases[] = {
      {"earlier.pdf", std::nullopt},
      {"new.pdf", std::nullopt},
      {"to-earlier.pdf", std::nullopt},
      {"folder.pdf", FileFailure::NotRegularFile},
      {"folder.pdf/", FileFailure::NotRegularFile},
      {"pipe.pdf", FileFailure::NotRegularFile},
      {"to-pipe.pdf", FileFailure::NotRegularFile},
      {"dangling.pdf", FileFailure::NotRegularFile},
      {"missing/new.pdf", FileFailure::NoFolder},
      {"earlier.pdf/new.pdf", FileFailure::NoFolder},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TargetProblem(At(c.name)), c.problem) << c.name;
  }
  EXPECT_EQ(TargetProblem("/dev/full"), FileFailure::NotRegularFile);
  EXPECT_EQ(TargetProblem("/dev/null"), FileFailure::NotRegularFile);
  EXPECT_EQ(TargetProblem(""), FileFailure::NoFolder);
  // Nothing was opened: the pipe is still there, as a pipe.
  struct stat st {};
  ASSERT_EQ(::lstat(At("pipe.pdf").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(TargetProblemTest, AFolderOrAFileThatMayNotBeWrittenIsRefused) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "running as root, who may write in any folder and any file: the "
                    "permission bits cannot refuse anything here";
  }
  fs::permissions(dir / "earlier.pdf", fs::perms::owner_read);
  EXPECT_EQ(TargetProblem(At("earlier.pdf")), FileFailure::NoPermission);
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(TargetProblem(At("new.pdf")), FileFailure::NoPermission);
}

TEST(WithPdfSuffixTest, OnlyANameThatDoesNotEndWithPdfGetsIt) {
  const struct {
    const char* typed;
    const char* path;
  } cases[] = {
      {"m", "m.pdf"},           {"m.pdf", "m.pdf"},       {"m.PDF", "m.PDF"},
      {"m.Pdf", "m.Pdf"},       {"m.txt", "m.txt.pdf"},   {"viga 1.2", "viga 1.2.pdf"},
      {"/a.pdf/b", "/a.pdf/b.pdf"}, {".pdf", ".pdf"},     {"pdf", "pdf.pdf"},
      {"/tmp/", "/tmp/"},       {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithPdfSuffix(c.typed), c.path) << c.typed;
}

}  // namespace
}  // namespace dorva
