#pragma once

#include <cstddef>
#include <string>

namespace tavimar::shell {

// `value` in decimal, right-aligned by leading blanks in a field of `width` characters: width 2
// gives " 7" for 7 and "35" for 35. A wider number keeps all its digits.
inline std::string RightAligned(int value, int width) {
  std::string text = std::to_string(value);
  const auto field = static_cast<std::size_t>(width);
  if (text.size() < field) text.insert(0, field - text.size(), ' ');
  return text;
}

}  // namespace tavimar::shell
