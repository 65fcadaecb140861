#pragma once

#include <string>
#include <string_view>

#include "gdi/device_context.h"

namespace tavimar::shell {

// Draws every character of `text` with its top-left corner at (x, y).
inline void TextAt(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

// A number in decimal, right-aligned by leading blanks in a field of `width` characters (longer
// numbers keep all their digits): NumberField(7, 2) is " 7".
inline std::string NumberField(int value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

}  // namespace tavimar::shell
