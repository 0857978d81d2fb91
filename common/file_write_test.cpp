// The place chosen for a document, looked at before anything is opened.
#include "common/file_write.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "common/testing/file_size_limit.h"

namespace dorva {
namespace {

namespace fs = std::filesystem;

// Gives each test a fresh folder with the kinds of name a target can have: a file, a folder, a
// pipe, a dangling link, and links to the pipe and to the file.
class TargetProblemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-target-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::ofstream(dir / "earlier.pdf") << "%PDF earlier";
    fs::create_directory(dir / "folder.pdf");
    ASSERT_EQ(::mkfifo((dir / "pipe.pdf").c_str(), 0600), 0);
    // nothing.pdf is not created here, so this link names nothing.
    fs::create_symlink(dir / "nothing.pdf", dir / "dangling.pdf");
    fs::create_symlink(dir / "pipe.pdf", dir / "to-pipe.pdf");
    fs::create_symlink(dir / "earlier.pdf", dir / "to-earlier.pdf");
  }
  void TearDown() override {
    std::error_code ignored;
    // A test may have taken write permission from the folder, and without it the entries could not
    // be removed.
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
  // NoFolder is reached in two ways: for "missing/new.pdf" the stat of the folder fails, while
  // "earlier.pdf/new.pdf" already fails at the first stat with ENOTDIR.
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
  // The folder is still writable, so the refusal comes from the file's own bits.
  fs::permissions(dir / "earlier.pdf", fs::perms::owner_read);
  EXPECT_EQ(TargetProblem(At("earlier.pdf")), FileFailure::NoPermission);
  // The search bit stays: without it stat on new.pdf would already fail with EACCES, and the check
  // of the folder's write bit would not be reached.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_EQ(TargetProblem(At("new.pdf")), FileFailure::NoPermission);
}

// The suffix is compared in any case but added in lower case, and only the end counts: the ".pdf"
// in "/a.pdf/b" belongs to a folder. An empty name and one ending with a slash come back
// unchanged.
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
  EXPECT_EQ(WithSuffix("viga", ".dorva"), "viga.dorva");
  EXPECT_EQ(WithSuffix("viga.DORVA", ".dorva"), "viga.DORVA");
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Every name in the folder with its bytes (or what else it is).
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::directory_iterator(dir)) {
    // symlink_status does not follow links. With status, a link replaced by a plain file of the
    // same bytes would pass unnoticed. Bytes are read from regular files only, as opening the pipe
    // would wait for a writer.
    const fs::file_status st = entry.symlink_status();
    const std::string name = entry.path().filename().string();
    if (fs::is_symlink(st)) out[name] = "link";
    else if (fs::is_regular_file(st)) out[name] = "file:" + Read(entry.path());
    else if (fs::is_directory(st)) out[name] = "folder";
    else out[name] = "other";
  }
  return out;
}

using testing::FileSizeLimit;

using WriteWholeTest = TargetProblemTest;

TEST_F(WriteWholeTest, ReplacesTheFileOrMakesANewOneAndLeavesNothingElse) {
  const std::string text(5000, 'd');
  ASSERT_TRUE(WriteWhole(At("earlier.pdf"), text));
  ASSERT_TRUE(WriteWhole(At("new.pdf"), text));
  EXPECT_EQ(Read(dir / "earlier.pdf"), text);
  EXPECT_EQ(Read(dir / "new.pdf"), text);
  // Through a link, the file it names is replaced and the link stays.
  ASSERT_TRUE(WriteWhole(At("to-earlier.pdf"), "through the link"));
  EXPECT_TRUE(fs::is_symlink(dir / "to-earlier.pdf"));
  EXPECT_EQ(Read(dir / "earlier.pdf"), "through the link");
  const auto after = Snapshot(dir);
  for (const char* name : {"earlier.pdf", "new.pdf", "folder.pdf", "pipe.pdf", "dangling.pdf",
                           "to-pipe.pdf", "to-earlier.pdf"}) {
    EXPECT_EQ(after.count(name), 1u) << name;
  }
  // Six names from SetUp and new.pdf.
  EXPECT_EQ(after.size(), 7u) << "a temporary file was left behind";
}

TEST_F(WriteWholeTest, AFileReplacedKeepsItsPermissionsANewOneFollowsTheUmask) {
  // Mode 0640 differs from the 0600 the temporary file is created with, so the test fails if the
  // old mode is not copied over.
  fs::permissions(dir / "earlier.pdf", fs::perms::owner_read | fs::perms::owner_write |
                                           fs::perms::group_read);
  ASSERT_TRUE(WriteWhole(At("earlier.pdf"), "x"));
  EXPECT_EQ(fs::status(dir / "earlier.pdf").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // The umask can only be read by setting it, so it is put back at once. With 022 the new file
  // must be 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ASSERT_TRUE(WriteWhole(At("new.pdf"), "x"));
  struct stat st {};
  ASSERT_EQ(::stat(At("new.pdf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

// Compares snapshots of the whole folder around a failing write, so a changed byte, a replaced
// link or a leftover temporary file shows up. The size limit cases fail in the middle of writing,
// the others before a file is created.
TEST_F(WriteWholeTest, AFailureKeepsTheEarlierFileAndLeavesNothingBehind) {
  const struct {
    const char* name;
    FileFailure cause;
    bool sizeLimit;
  } cases[] = {
      {"earlier.pdf", FileFailure::TooLarge, true},
      {"new.pdf", FileFailure::TooLarge, true},
      {"to-earlier.pdf", FileFailure::TooLarge, true},
      {"pipe.pdf", FileFailure::NotRegularFile, false},
      {"folder.pdf", FileFailure::NotRegularFile, false},
      {"missing/new.pdf", FileFailure::NoFolder, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto before = Snapshot(dir);
    WriteResult result;
    {
      // The limit object ends with this block, before the checks below.
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) {
        limit.emplace(1024);
        ASSERT_TRUE(limit->set());
      }
      // 4096 bytes against a limit of 1024, so the write cannot finish.
      result = WriteWhole(At(c.name), std::string(4096, 'n'));
    }
    EXPECT_FALSE(result);
    EXPECT_EQ(result.failure, c.cause) << FailureText(result.failure);
    EXPECT_EQ(Snapshot(dir), before);
  }
  // A write that reached /dev/full would fail with ENOSPC and give DiskFull; NotRegularFile shows
  // it was refused before that.
  EXPECT_EQ(WriteWhole("/dev/full", "x").failure, FileFailure::NotRegularFile);
}

}  // namespace
}  // namespace dorva
