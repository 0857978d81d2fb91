// Writing a file whole or not at all, with Qt's QSaveFile: the bytes go to
// a new file beside the one chosen, which replaces it only once every write
// and the final sync have succeeded. On any failure the file that was there
// is left as it was and no new or partial file stays behind.
#pragma once

#include <string>

#include <QByteArray>

#include "common/file_write.h"

namespace dorva::gui {

// Writes `bytes` to `path` (a regular file or a new name; anything else is
// refused before it is opened): done, or why not.
WriteResult SaveWhole(const std::string& path, const QByteArray& bytes);

}  // namespace dorva::gui
