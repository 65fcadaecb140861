#pragma once

#include <QFile>
#include <QString>
#include <string>
#include <string_view>

namespace tavimar::qt {

// The program's texts are UTF-8 (in fact ASCII) views.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A sentence for a box: the text as a command says it (with file names in the system's encoding),
// starting with a capital letter and ending with a stop.
inline QString Sentence(const std::string& text) {
  QString sentence = QFile::decodeName(text.c_str());
  if (!sentence.isEmpty()) sentence[0] = sentence[0].toUpper();
  return sentence.endsWith('.') ? sentence : sentence + '.';
}

}  // namespace tavimar::qt
