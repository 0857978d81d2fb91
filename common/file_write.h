// Writing a file the person asked for (the calculation memorial, a
// window's data file): why a write failed, the box text that says so, the
// name a file is given, the check of the place chosen before anything there
// is opened, and the write itself.
//
// A file is written whole or not at all: it is written beside the place
// chosen and moved there only once every byte is on the disk, so a failure
// leaves an earlier file as it was and nothing half-written behind.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dorva {

// Why a file could not be written, when it is known.
enum class FileFailure {
  Unknown,
  DiskFull,        // no space left (or the quota reached)
  NoPermission,    // the folder or the file may not be written
  NotRegularFile,  // the name is a folder, a pipe, a device...
  TooLarge,        // the file-size limit of the process
  NoFolder,        // the folder does not exist
};

// How writing a file ended. A writer that only knows whether it wrote
// (true or false) gives one without a cause.
struct WriteResult {
  WriteResult() = default;
  WriteResult(bool done) : written(done) {}  // NOLINT: implicit by design
  WriteResult(bool done, FileFailure why) : written(done), failure(why) {}

  static WriteResult Done() { return {true, FileFailure::Unknown}; }
  static WriteResult Failed(FileFailure why) { return {false, why}; }
  explicit operator bool() const { return written; }

  bool written = false;
  FileFailure failure = FileFailure::Unknown;  // when not written
};

// The cause in the words of the message box ("disco cheio"); empty when
// it is not known.
const char* FailureText(FileFailure failure);

// The box text when the memorial could not be written: the fixed text
// (MemorialNotWrittenText) followed by the cause when it is known.
std::string MemorialNotWrittenText(FileFailure failure);

// The cause a failed system call's errno stands for (Unknown for the rest).
FileFailure FailureOfErrno(int error);

// The path a file is written to: `suffix` (".pdf") added to a name that
// does not end with it (in any case); a path ending with a slash is left
// alone. The save dialogs, the scenario runner and the random-action driver
// all go by it.
std::string WithSuffix(std::string path, std::string_view suffix);
inline std::string WithPdfSuffix(std::string path) { return WithSuffix(std::move(path), ".pdf"); }

// Whether a new document may be put at `path`, looked at without opening
// anything: nothing when `path` is a regular file that may be replaced, or a
// new name in a folder that may be written; else why not. A pipe or a
// device is never opened, neither for reading nor for writing.
std::optional<FileFailure> TargetProblem(const std::string& path);

// Writes `bytes` to `path` whole or not at all: into a new file in the same
// folder, synced, then renamed over `path` (a link is followed: the file it
// names is replaced, the link stays). A file replaced keeps its permission
// bits; a new one gets those the umask allows. On any failure the file
// that was there stays byte for byte and the new one is removed. The place
// is looked at first (TargetProblem): a pipe or a device is never opened.
WriteResult WriteWhole(const std::string& path, std::string_view bytes);

// The same a piece at a time, for a file too long to hold in memory: Open
// checks the place and makes the new file beside it, Write appends, Commit
// syncs it and moves it over `path`. Until Commit succeeds nothing at
// `path` changes; a failure, Abandon or the writer's end without Commit
// removes the new file.
class WholeFileWriter {
 public:
  WholeFileWriter() = default;
  ~WholeFileWriter();
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;

  WriteResult Open(const std::string& path);
  WriteResult Write(std::string_view bytes);
  WriteResult Commit();
  void Abandon();
  bool open() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  std::string target_;
  std::string folder_;
  std::string temporary_;
};

// At the start of each program: a write past the file-size limit fails
// with EFBIG (and is reported) instead of SIGXFSZ ending the process.
void IgnoreFileSizeSignal();

}  // namespace dorva
