/*
 * Replaces a file by building a complete new one in the same folder and renaming it over the
 * target. WholeFileWriter holds the state between calls: Open checks the place with TargetProblem
 * and creates the temporary file, Write fills it, Commit syncs, closes and renames it. A set fd_
 * means a write in progress and a non-empty temporary_ names a file still to be removed; Abandon
 * clears both. System errors pass through FailureOfErrno, and FailureText gives their wording for
 * the user.
 */
#include "common/file_write.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/errors.h"

namespace dorva {

const char* FailureText(FileFailure failure) {
  switch (failure) {
    case FileFailure::Unknown: return "";
    case FileFailure::DiskFull: return "disco cheio";
    case FileFailure::NoPermission: return "sem permissão de escrita";
    case FileFailure::NotRegularFile: return "não é um arquivo comum";
    case FileFailure::TooLarge: return "limite de tamanho de arquivo";
    case FileFailure::NoFolder: return "a pasta não existe";
  }
  return "";
}

std::string MemorialNotWrittenText(FileFailure failure) {
  const std::string cause = FailureText(failure);
  // Unknown has no wording, so the fixed text stands alone instead of ending in an empty "Motivo:
  // ".
  if (cause.empty()) return MemorialNotWrittenText();
  return MemorialNotWrittenText() + " Motivo: " + cause + ".";
}

FileFailure FailureOfErrno(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT: return FileFailure::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS: return FileFailure::NoPermission;
    case EFBIG: return FileFailure::TooLarge;
    case EISDIR:
    case ENXIO:
    case ENODEV: return FileFailure::NotRegularFile;
    case ENOENT:
    case ENOTDIR: return FileFailure::NoFolder;
    default: return FileFailure::Unknown;
  }
}

std::string WithSuffix(std::string path, std::string_view suffix) {
  if (path.empty() || path.back() == '/') return path;
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const std::size_t n = suffix.size();
  // A path shorter than the suffix cannot end with it: "pdf" becomes "pdf.pdf". Only A to Z are
  // folded for the comparison, and "m.PDF" stays as typed.
  bool has = path.size() >= n;
  for (std::size_t i = 0; has && i < n; ++i) {
    has = lower(path[path.size() - n + i]) == lower(suffix[i]);
  }
  if (!has) path += suffix;
  return path;
}

std::optional<FileFailure> TargetProblem(const std::string& path) {
  if (path.empty()) return FileFailure::NoFolder;
  struct stat st {};
  // stat follows a link to what it names: a link to a pipe is a pipe.
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return FileFailure::NotRegularFile;
    if (::access(path.c_str(), W_OK) != 0) return FailureOfErrno(errno);
  } else {
    const int error = errno;
    // ENOENT may still be a new name in a good folder, so the checks go on; a path that goes
    // through a plain file gives ENOTDIR and ends here as NoFolder.
    if (error != ENOENT) return FailureOfErrno(error);
    // A link that names nothing is not a new name.
    if (::lstat(path.c_str(), &st) == 0) return FileFailure::NotRegularFile;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(folder.c_str(), &st) != 0) {
    const FileFailure why = FailureOfErrno(errno);
    // A folder that cannot be examined for an unlisted reason is reported as NoFolder, so the user
    // gets a worded cause.
    return why == FileFailure::Unknown ? FileFailure::NoFolder : why;
  }
  if (!S_ISDIR(st.st_mode)) return FileFailure::NoFolder;
  // The new file is made beside the old one and moved over it: the folder
  // itself must take a new name.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return FailureOfErrno(errno);
  return std::nullopt;
}

namespace {

// The folder of `path` ("." for a bare name).
std::string FolderOf(const std::string& path) {
  // "/a.pdf" gives "/", not the empty string substr would return; "/tmp/a.pdf" gives "/tmp".
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A name for the new file beside the one it replaces, not yet taken.
std::string TemporaryName(const std::string& folder, unsigned attempt) {
  static std::mt19937 random{std::random_device{}()};
  static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = folder + "/.dorva-";
  for (int i = 0; i < 10; ++i) name += digits[(random() + attempt) % 36];
  return name + ".tmp";
}

WriteResult FailedWith(int error) { return WriteResult::Failed(FailureOfErrno(error)); }

}  // namespace

WholeFileWriter::~WholeFileWriter() { Abandon(); }

void WholeFileWriter::Abandon() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

WriteResult WholeFileWriter::Open(const std::string& path) {
  // A writer used again first drops its unfinished file.
  Abandon();
  if (const auto problem = TargetProblem(path)) return WriteResult::Failed(*problem);
  // A link is followed: what it names is replaced, and the link stays.
  target_ = path;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return FailedWith(errno);
    target_ = real;
    std::free(real);
  }
  // Fills st with the mode of the file itself, after a link was resolved; fchmod below copies it.
  const bool replacing = ::stat(target_.c_str(), &st) == 0;
  folder_ = FolderOf(target_);
  int fd = -1;
  std::string temporary;
  // O_EXCL makes open fail with EEXIST rather than reuse a file of that name, so a clash just
  // draws another name, up to 100 times.
  for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(folder_, attempt);
    // A new file gets what the umask leaves of rw-rw-rw-, as any new file.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY,
                replacing ? 0600 : 0666);
    if (fd < 0 && errno != EEXIST) return FailedWith(errno);
  }
  if (fd < 0) return FailedWith(EEXIST);
  fd_ = fd;
  temporary_ = temporary;
  if (replacing) ::fchmod(fd_, st.st_mode & 07777);
  return WriteResult::Done();
}

WriteResult WholeFileWriter::Write(std::string_view bytes) {
  if (fd_ < 0) return WriteResult::Failed(FileFailure::Unknown);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Saved before Abandon, whose close and unlink may change errno. A write of zero bytes sets
      // no errno and counts as EIO, which ends the loop.
      const int error = n < 0 ? errno : EIO;
      Abandon();
      return FailedWith(error);
    }
    done += static_cast<std::size_t>(n);
  }
  return WriteResult::Done();
}

WriteResult WholeFileWriter::Commit() {
  if (fd_ < 0) return WriteResult::Failed(FileFailure::Unknown);
  const int fd = fd_;
  // The descriptor is closed in this method, so Abandon must not close it a second time.
  fd_ = -1;
  if (::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    Abandon();
    return FailedWith(error);
  }
  // If close reports an error the rename is not tried, and the target stays as it was.
  if (::close(fd) != 0 || ::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    Abandon();
    return FailedWith(error);
  }
  // The temporary name no longer exists; clearing it keeps Abandon from unlinking it.
  temporary_.clear();
  // The new name itself is made durable with the folder that holds it.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return WriteResult::Done();
}

WriteResult WriteWhole(const std::string& path, std::string_view bytes) {
  WholeFileWriter file;
  // On an early return the writer's destructor removes the temporary file.
  if (WriteResult opened = file.Open(path); !opened) return opened;
  if (WriteResult wrote = file.Write(bytes); !wrote) return wrote;
  return file.Commit();
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace dorva
