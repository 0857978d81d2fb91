#include "gui/save_file.h"

#include <cerrno>
#include <initializer_list>

#include <QFile>
#include <QSaveFile>
#include <QtGlobal>

namespace dorva::gui {

namespace {

// Why `file` failed, `error` being errno right after the call that failed.
// Qt keeps errno's message as the file's error text, which is looked at
// when errno itself was overwritten on the way back.
FileFailure CauseOf(const QSaveFile& file, int error) {
  if (const FileFailure why = FailureOfErrno(error); why != FileFailure::Unknown) return why;
  if (file.error() == QFileDevice::ResourceError) return FileFailure::DiskFull;
  const QString text = file.errorString();
  for (int code : {ENOSPC, EDQUOT, EFBIG, EACCES, EPERM, EROFS, EISDIR, ENOENT, ENOTDIR}) {
    if (text.contains(qt_error_string(code))) return FailureOfErrno(code);
  }
  return FileFailure::Unknown;
}

}  // namespace

WriteResult SaveWhole(const std::string& path, const QByteArray& bytes) {
  // Looked at before anything is opened: a pipe or a device is refused, not
  // written to (nor waited on).
  if (const auto problem = TargetProblem(path)) return WriteResult::Failed(*problem);
  QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
  // Never written in place, even when the folder takes no new file.
  file.setDirectWriteFallback(false);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    return WriteResult::Failed(CauseOf(file, errno));
  }
  qint64 done = 0;
  while (done < bytes.size()) {
    errno = 0;
    const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
    if (n <= 0) {
      const int error = errno;
      const FileFailure why = CauseOf(file, error);
      file.cancelWriting();  // the new file is removed, the old one kept
      return WriteResult::Failed(why);
    }
    done += n;
  }
  errno = 0;
  if (!file.commit()) return WriteResult::Failed(CauseOf(file, errno));
  return WriteResult::Done();
}

}  // namespace dorva::gui
