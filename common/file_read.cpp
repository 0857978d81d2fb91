/*
 * Reads a regular file whole into a string, up to a byte limit, and names the reason when it
 * cannot. ReadWhole checks the path by name, opens it, checks the descriptor again, then reads
 * block by block; FailureOfErrno turns errno into a ReadFailure and FailureText turns that into
 * words for the user. A failed result carries no bytes, even when some had been read.
 */
#include "common/file_read.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorva {

namespace {

ReadFailure FailureOfErrno(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return ReadFailure::Missing;
    case EACCES:
    case EPERM: return ReadFailure::NoPermission;
    case EISDIR:
    case ENXIO:
    case ENODEV: return ReadFailure::NotRegularFile;
    default: return ReadFailure::Unknown;
  }
}

ReadResult Failed(ReadFailure failure) {
  ReadResult r;
  r.failure = failure;
  return r;
}

}  // namespace

ReadResult ReadWhole(const std::string& path, std::size_t limit) {
  // Looked at before it is opened: opening a device may start it, and
  // opening a pipe would wait for a writer.
  struct stat st {};
  if (path.empty()) return Failed(ReadFailure::Missing);
  if (::stat(path.c_str(), &st) != 0) return Failed(FailureOfErrno(errno));
  if (!S_ISREG(st.st_mode)) return Failed(ReadFailure::NotRegularFile);
  // Non-blocking, in case it became a pipe meanwhile; checked again once open.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return Failed(FailureOfErrno(errno));
  ReadResult r;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Failed(ReadFailure::NotRegularFile);
  }
  char buffer[65536];
  while (true) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal arrived before any byte was read; nothing is lost by trying again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      // close may change errno, so it is kept first.
      const int error = errno;
      ::close(fd);
      return Failed(error == EISDIR ? ReadFailure::NotRegularFile : ReadFailure::Unknown);
    }
    if (n == 0) break;
    const std::size_t got = static_cast<std::size_t>(n);
    // Strictly greater, so a file of exactly `limit` bytes counts as whole. With a limit of 100000
    // and two reads of 65536, the second passes it: 34464 bytes of it are kept and truncated is
    // set.
    if (r.bytes.size() + got > limit) {
      r.bytes.append(buffer, limit - r.bytes.size());
      r.truncated = true;
      break;
    }
    r.bytes.append(buffer, got);
  }
  ::close(fd);
  return r;
}

const char* FailureText(ReadFailure failure) {
  switch (failure) {
    case ReadFailure::None: return "";
    case ReadFailure::Missing: return "o arquivo não existe";
    case ReadFailure::NoPermission: return "sem permissão de leitura";
    case ReadFailure::NotRegularFile: return "não é um arquivo comum";
    case ReadFailure::Unknown: return "erro de leitura";
  }
  return "";
}

}  // namespace dorva
