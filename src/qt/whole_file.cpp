#include "qt/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavimar::qt {
namespace {

// Unbuffered, every write reaches the file at once: a write that stops short (the disk is full)
// is seen here and not lost in a flush that nobody checks.
constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Writes all of `bytes`; false, with the device's error, when the file takes no more.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return false;
    written += count;
  }
  return true;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  if (target.exists() && !target.isFile() && !target.isDir()) {
    // Renaming a file over a device would replace the device.
    QFile device(path);
    if (!device.open(kWriteMode) || !WriteAll(device, bytes)) return device.errorString();
    return std::nullopt;
  }
  QSaveFile file(path);
  if (!file.open(kWriteMode)) return file.errorString();
  if (!WriteAll(file, bytes)) {
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace tavimar::qt
