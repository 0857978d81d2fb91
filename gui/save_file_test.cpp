// The memorial written whole or not at all: on every kind of failure that
// can be made without special rights, the file that was there stays byte
// for byte, nothing new or partial stays in the folder, and the cause is
// told; on success the earlier file is replaced by a complete PDF.
#include "gui/save_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "common/testing/file_size_limit.h"
#include "common/errors.h"
#include "common/memorial.h"
#include "gui/memorial_pdf.h"
#include "gui/qt_host.h"
#include "gui/screenshot.h"
#include "tools/scenario.h"

namespace dorva::gui {
namespace {

namespace fs = std::filesystem;

const std::string kEarlier = "%PDF-1.4\nan earlier memorial, kept until a new one is whole\n%%EOF\n";

// A memorial of a few pages: its PDF is tens of kilobytes.
Memorial LongMemorial() {
  Memorial m;
  m.title = "DORVA - Teste";
  m.date = "01/01/2025 00:00";
  MemorialSection section{"Passos", {}};
  for (int i = 1; i <= 80; ++i) {
    MemorialLine line;
    line.kind = MemorialLineKind::Step;
    line.name = "q" + std::to_string(i);
    line.what = "Passo número " + std::to_string(i);
    line.formula = "a + b";
    line.substituted = std::to_string(i) + " + 1";
    line.result = std::to_string(i + 1);
    section.lines.push_back(line);
  }
  m.sections.push_back(section);
  return m;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Everything under `dir`, by path: a file's bytes, or what else it is.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    const fs::file_status st = entry.symlink_status();
    const std::string name = fs::relative(entry.path(), dir).string();
    if (fs::is_regular_file(st)) out[name] = "file:" + Read(entry.path());
    else if (fs::is_directory(st)) out[name] = "folder";
    else if (fs::is_fifo(st)) out[name] = "pipe";
    else out[name] = "other";
  }
  return out;
}

using dorva::testing::FileSizeLimit;

class SaveWholeTest : public ::testing::Test {
 public:
  void SetUp() override {
    EnsureQtApplication();
    std::string pattern = (fs::path(::testing::TempDir()) / "dorva-save-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::ofstream(dir / "memorial.pdf", std::ios::binary) << kEarlier;
  }
  void TearDown() override {
    if (pipe >= 0) ::close(pipe);
    std::error_code ignored;
    for (const auto& entry : fs::recursive_directory_iterator(dir, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir, ignored);
  }
  // A pipe at `path`, held open for reading and writing without blocking:
  // were the writer to open it, it would not wait, and what it wrote would
  // be there to read.
  void MakePipe(const fs::path& path) {
    fs::remove(path);
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    pipe = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
  }

  fs::path dir;
  int pipe = -1;
};

struct FailureCase {
  const char* name;
  FileFailure cause;
  // Prepares the folder; returns the path the memorial is written to.
  std::function<fs::path(SaveWholeTest&, const fs::path& dir)> prepare;
  bool sizeLimit = false;     // written under a file-size limit
  bool deniedToRoot = false;  // refused by permission bits only
};

TEST_F(SaveWholeTest, EveryFailureKeepsTheEarlierFileLeavesNothingAndSaysWhy) {
  const Memorial memorial = LongMemorial();
  QByteArray rendered;
  ASSERT_TRUE(RenderMemorialPdf(memorial, &rendered));
  constexpr rlim_t kLimit = 4096;
  ASSERT_GT(rendered.size(), qsizetype(kLimit));

  const std::vector<FailureCase> cases = {
      {"file-size limit", FileFailure::TooLarge,
       [](SaveWholeTest&, const fs::path& d) { return d / "memorial.pdf"; }, true},
      {"file-size limit, new name", FileFailure::TooLarge,
       [](SaveWholeTest&, const fs::path& d) { return d / "new.pdf"; }, true},
      {"pipe", FileFailure::NotRegularFile,
       [](SaveWholeTest& t, const fs::path& d) {
         t.MakePipe(d / "pipe.pdf");
         return d / "pipe.pdf";
       }},
      {"folder named as the file", FileFailure::NotRegularFile,
       [](SaveWholeTest&, const fs::path& d) {
         fs::create_directory(d / "folder.pdf");
         std::ofstream(d / "folder.pdf" / "inside.pdf") << kEarlier;
         return d / "folder.pdf";
       }},
      {"folder that does not exist", FileFailure::NoFolder,
       [](SaveWholeTest&, const fs::path& d) { return d / "missing" / "memorial.pdf"; }},
      {"path under a file", FileFailure::NoFolder,
       [](SaveWholeTest&, const fs::path& d) { return d / "memorial.pdf" / "memorial.pdf"; }},
      {"read-only folder", FileFailure::NoPermission,
       [](SaveWholeTest&, const fs::path& d) {
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
         return d / "memorial.pdf";
       },
       false, true},
      {"read-only file", FileFailure::NoPermission,
       [](SaveWholeTest&, const fs::path& d) {
         fs::permissions(d / "memorial.pdf", fs::perms::owner_read);
         return d / "memorial.pdf";
       },
       false, true},
  };
  const bool root = ::geteuid() == 0;
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.deniedToRoot && root) {
      // Root may write in any folder and over any file: the permission
      // bits refuse nothing to this run.
      std::printf("row \"%s\" not run: running as root, whom permission bits do not stop\n",
                  c.name);
      continue;
    }
    TearDown();
    SetUp();
    const fs::path path = c.prepare(*this, dir);
    const auto before = Snapshot(dir);
    WriteResult result;
    {
      std::optional<FileSizeLimit> limit;
      if (c.sizeLimit) {
        limit.emplace(kLimit);
        ASSERT_TRUE(limit->set());
      }
      result = WriteMemorialPdf(memorial, path.string());
    }
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.failure, c.cause) << FailureText(result.failure);
    // Also read back after the permissions are put back.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    EXPECT_EQ(Snapshot(dir), before);
    EXPECT_EQ(Read(dir / "memorial.pdf"), fs::is_regular_file(dir / "memorial.pdf") ? kEarlier
                                                                                    : "");
    if (pipe >= 0) {
      char byte = 0;
      EXPECT_EQ(::read(pipe, &byte, 1), -1) << "the pipe was written to";
    }
  }
}

TEST_F(SaveWholeTest, ACharacterDeviceIsRefusedNotWritten) {
  // /dev/full, the disk that is always full, is a device: refused before it
  // is opened, as any name that is not a regular file.
  for (const char* device : {"/dev/full", "/dev/null", "/dev/zero"}) {
    SCOPED_TRACE(device);
    const WriteResult result = WriteMemorialPdf(LongMemorial(), device);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.failure, FileFailure::NotRegularFile);
  }
}

TEST_F(SaveWholeTest, AWholeDocumentReplacesTheEarlierFileAndNothingElseStays) {
  for (const char* name : {"memorial.pdf", "new.pdf"}) {
    SCOPED_TRACE(name);
    const WriteResult result = WriteMemorialPdf(LongMemorial(), (dir / name).string());
    ASSERT_TRUE(result.written);
    const std::string pdf = Read(dir / name);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);
    EXPECT_GT(pdf.size(), kEarlier.size());
  }
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"memorial.pdf", "new.pdf"}));
}

TEST_F(SaveWholeTest, TheMemorialButtonTellsTheCauseAndDoesNotWaitOnAPipe) {
  MakePipe(dir / "pipe.pdf");
  const std::string scenario =
      "click btnDIMRET\nset edtBw \"0,2\"\nset edtD \"0,45\"\nset edtH \"0,5\"\n"
      "set edtFCK \"25\"\nset edtGAMAC \"1,4\"\nset edtGAMAS \"1,15\"\n"
      "pick ComboBox4 \"1,4\"\npick ComboBox5 \"1,4\"\npick ComboBox6 \"1,4\"\n"
      "pick ComboBox1 \"0,628\"\nset edtmg1 \"20\"\nset edtmg2 \"10\"\nset edtmq \"10\"\n"
      "click Button1\n"
      // Typed without ".pdf": the memorial goes to pipe.pdf, which is refused.
      "save-as " + QuoteText((dir / "pipe").string()) + "\nclick btnMemorial\n"
      "expect-message " + QuoteText(MemorialNotWrittenText(FileFailure::NotRegularFile)) + "\n";
  std::vector<std::string> lines;
  std::istringstream in(scenario);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  std::ostringstream out;
  ScenarioRunner runner("pipe", lines, out);
  runner.setMemorialWriter(WriteMemorialPdf);
  EXPECT_EQ(runner.Run(), ScenarioRunner::Outcome::Passed) << out.str();
  char byte = 0;
  EXPECT_EQ(::read(pipe, &byte, 1), -1) << "the pipe was written to";
}

// Answers the message box that comes up while it lives (Yes or No), and
// remembers what it said. It looks for at most three seconds: a box that is
// there and not found by then is closed all the same.
class BoxAnswer {
 public:
  explicit BoxAnswer(bool yes) {
    QObject::connect(&timer_, &QTimer::timeout, [this, yes] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        text_ = box->text();
        if (QAbstractButton* b = box->button(yes ? QMessageBox::Yes : QMessageBox::No)) {
          b->click();
        } else {
          box->reject();
        }
      } else if (++tries_ > 300) {
        timer_.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* open = qobject_cast<QMessageBox*>(w); open && open->isVisible()) {
            open->reject();
          }
        }
      }
    });
    timer_.start(10);
  }
  const QString& text() const { return text_; }

 private:
  QTimer timer_;
  QString text_;
  int tries_ = 0;
};

TEST_F(SaveWholeTest, TheSaveDialogAsksBeforeReplacingANameTypedWithoutPdf) {
  const QString start = QString::fromStdString((dir / "Memorial - Teste.pdf").string());
  const std::unique_ptr<QFileDialog> dialog = SavePdfDialog(nullptr, "Salvar", start);
  EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("pdf"));
  EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
  EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
  // The dialog Qt draws itself, as offscreen: its own question is looked at.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  const QString existing = QString::fromStdString((dir / "memorial.pdf").string());
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "replaced" : "kept");
    dialog->show();
    dialog->selectFile(QStringLiteral("memorial"));  // typed without ".pdf"
    {
      BoxAnswer answer(replace);
      // Pressing "Salvar": QDialog's accept, which the file dialog overrides.
      static_cast<QDialog*>(dialog.get())->accept();
      EXPECT_TRUE(answer.text().contains(QStringLiteral("memorial.pdf")))
          << answer.text().toStdString();
    }
    EXPECT_EQ(dialog->result() == QDialog::Accepted, replace);
    if (replace) {
      EXPECT_EQ(dialog->selectedFiles(), QStringList{existing});
    }
  }
  dialog->hide();
  // Asked, not written: the earlier file is as it was.
  EXPECT_EQ(Read(dir / "memorial.pdf"), kEarlier);
}

}  // namespace
}  // namespace dorva::gui
