/*
 * Encodes the picture in memory first, so that a failed encoding leaves the file at `path`
 * untouched, then passes the bytes to SaveFile.
 */
#include "qt/files/png_file.h"

#include <QBuffer>
#include <QByteArray>

#include "qt/files/saved_file.h"

namespace tavimar::qt {

QString SavePng(const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QString("cannot write %1: the picture cannot be made a PNG").arg(path);
  return SaveFile(png, path);
}

}  // namespace tavimar::qt
