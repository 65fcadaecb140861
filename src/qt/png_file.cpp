/*
 * Encodes a picture as PNG in memory and only then writes it out, so that one that cannot be
 * encoded never touches the file. An empty result means success, any other is the text to show.
 */
#include "qt/png_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <string>
#include <string_view>

#include "data/file_writer.h"
#include "system/process_signals.h"

namespace tavimar::qt {

QString SavePng(const QImage& image, const QString& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG")) return QString("cannot write %1: the picture cannot be made a PNG").arg(path);
  const std::string file = QFile::encodeName(path).toStdString();
  data::WholeFileOptions options;
  // Lets the write give up once the program is to end.
  options.giveUp = system::ProcessSignals::EndRequested;
  const data::WriteOutcome written =
      data::WriteWholeFile(file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())), options);
  return written.written ? QString() : QFile::decodeName(data::WriteFailureText(file, written).c_str());
}

}  // namespace tavimar::qt
