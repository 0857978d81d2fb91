// Reading a file the person chose (a window's data file): whole, up to a
// limit, and only when it is a regular file. A pipe or a device is never
// opened, so nothing waits on it or starts it.
#pragma once

#include <cstddef>
#include <string>

namespace dorva {

// Why a file could not be read.
enum class ReadFailure {
  None,
  Missing,         // no file of that name (or it vanished before it was read)
  NoPermission,    // it may not be read
  NotRegularFile,  // a folder, a pipe, a device...
  Unknown,         // the read itself failed
};

struct ReadResult {
  ReadFailure failure = ReadFailure::None;
  // The first `limit` bytes of the file (all of it unless `truncated`).
  std::string bytes;
  bool truncated = false;  // the file is longer than the limit
  explicit operator bool() const { return failure == ReadFailure::None; }
};

// Reads `path`: at most `limit` bytes, and whether there were more.
ReadResult ReadWhole(const std::string& path, std::size_t limit);

// The cause in the words of a message box ("o arquivo não existe").
const char* FailureText(ReadFailure failure);

}  // namespace dorva
