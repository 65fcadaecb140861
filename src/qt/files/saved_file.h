#pragma once

#include <QByteArrayView>
#include <QString>

namespace tavimar::qt {

// Makes `bytes` the file at `path` as data::WriteWholeFile writes a whole file ("-" standard
// output, a file replaced atomically; a write that waits for a pipe's reader gives up when the
// program is to end). Empty when written, else what the user is told: "cannot write PATH: CAUSE".
QString SaveFile(QByteArrayView bytes, const QString& path);

}  // namespace tavimar::qt
