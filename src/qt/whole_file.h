#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tavimar::qt {

// Makes `bytes` the whole content of the file at `path`. A file is written aside and takes the
// place of the old one only once every byte is written, so a write that fails (a full disk, a
// folder that is not there) leaves an older file of that name whole. A device or a pipe, which
// has no file to put aside, is written to directly. Returns why the write failed, or nothing.
std::optional<QString> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace tavimar::qt
