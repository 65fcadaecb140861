#pragma once

#include <string>
#include <string_view>

#include "gdi/device_context.h"

namespace tavimar::analyses {

// A number right-aligned by leading blanks in a field of `width` characters; a longer number
// keeps all its digits.
std::string NumberField(int value, int width);

// Writes the whole text, its character count given explicitly.
void WriteText(gdi::DeviceContext& dc, int x, int y, std::string_view text);

}  // namespace tavimar::analyses
