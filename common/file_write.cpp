#include "common/file_write.h"

#include <cerrno>
#include <csignal>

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

std::string WithPdfSuffix(std::string path) {
  if (path.empty() || path.back() == '/') return path;
  static constexpr char kSuffix[] = ".pdf";
  constexpr std::size_t n = sizeof kSuffix - 1;
  bool has = path.size() >= n;
  for (std::size_t i = 0; has && i < n; ++i) {
    char c = path[path.size() - n + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    has = c == kSuffix[i];
  }
  if (!has) path += kSuffix;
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
    if (error != ENOENT) return FailureOfErrno(error);
    // A link that names nothing is not a new name.
    if (::lstat(path.c_str(), &st) == 0) return FileFailure::NotRegularFile;
  }
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  if (::stat(folder.c_str(), &st) != 0) {
    const FileFailure why = FailureOfErrno(errno);
    return why == FileFailure::Unknown ? FileFailure::NoFolder : why;
  }
  if (!S_ISDIR(st.st_mode)) return FileFailure::NoFolder;
  // The new file is made beside the old one and moved over it: the folder
  // itself must take a new name.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return FailureOfErrno(errno);
  return std::nullopt;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace dorva
