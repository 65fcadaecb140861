#include "qt/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

#include "data/file_descriptor.h"
#include "qt/process_signals.h"

namespace tavimar::qt {
namespace {

// Unbuffered, every write reaches the file at once: a write that stops short (the disk is full)
// is seen here and not lost in a flush that nobody checks.
constexpr QIODevice::OpenMode kWriteMode = QIODevice::WriteOnly | QIODevice::Unbuffered;

// Writes all of `bytes`; false, with the file's error, when the file takes no more.
bool WriteAll(QFileDevice& file, const QByteArray& bytes) {
  for (qint64 written = 0; written < bytes.size();) {
    const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
    if (count <= 0) return false;
    written += count;
  }
  return true;
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// A device or a pipe, written to as it is. Opening waits for nothing (a pipe that no program
// reads is an error at once); a write that waits for the reader gives up when the program is to end.
std::optional<QString> WriteToDevice(const QString& path, const QByteArray& bytes) {
  const data::FileDescriptor device(
      ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!device.Valid()) return errno == ENXIO ? "it is a pipe that no program reads from" : SystemError(errno);
  if (const int flags = ::fcntl(device.Get(), F_GETFL);
      flags < 0 || ::fcntl(device.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0) {
    return SystemError(errno);
  }
  for (qsizetype written = 0; written < bytes.size();) {
    const ssize_t count =
        ::write(device.Get(), bytes.constData() + written, static_cast<std::size_t>(bytes.size() - written));
    if (count < 0 && errno == EINTR && !ProcessSignals::EndRequested()) continue;
    if (count < 0) return errno == EINTR ? QString("the program was asked to end") : SystemError(errno);
    if (count == 0) return SystemError(ENOSPC);
    written += count;
  }
  return std::nullopt;
}

}  // namespace

std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo target(path);
  // Renaming a file over a device would replace the device.
  if (target.exists() && !target.isFile() && !target.isDir()) return WriteToDevice(path, bytes);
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
