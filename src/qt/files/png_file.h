#pragma once

#include <QImage>
#include <QString>

namespace tavimar::qt {

// Makes the image the PNG file at `path`, as data::WriteWholeFile writes a whole file (a write
// that waits for a pipe's reader gives up when the program is to end). Empty when written, else
// what the user is told: "cannot write PATH: CAUSE".
QString SavePng(const QImage& image, const QString& path);

}  // namespace tavimar::qt
