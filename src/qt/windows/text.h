#pragma once

#include <QString>
#include <string_view>

namespace tavimar::qt {

// The program's texts are UTF-8 (in fact ASCII) views.
inline QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tavimar::qt
