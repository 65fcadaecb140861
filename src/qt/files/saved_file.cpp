/*
 * Hands the bytes to data::WriteWholeFile and turns its outcome into an empty string or a message.
 */
#include "qt/files/saved_file.h"

#include <QFile>
#include <string>
#include <string_view>

#include "data/files/file_writer.h"
#include "system/process_signals.h"

namespace tavimar::qt {

QString SaveFile(QByteArrayView bytes, const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  data::WholeFileOptions options;
  options.giveUp = system::ProcessSignals::EndRequested;
  // The view carries its length, so zero bytes inside the data, as in a PNG, do not cut it short.
  const data::WriteOutcome written =
      data::WriteWholeFile(file, std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())), options);
  return written.written ? QString() : QFile::decodeName(data::WriteFailureText(file, written).c_str());
}

}  // namespace tavimar::qt
