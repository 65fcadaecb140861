#pragma once

#include <string_view>

#include "gdi/device_context.h"

namespace tavimar::shell {

// Draws every character of `text` with its top-left corner at (x, y).
inline void TextAt(gdi::DeviceContext& dc, int x, int y, std::string_view text) {
  dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

}  // namespace tavimar::shell
