#pragma once

#include <string_view>

#include "gdi/device_context.h"

namespace tavimar::analyses {

// Writes the whole text, its character count given explicitly.
void WriteText(gdi::DeviceContext& dc, int x, int y, std::string_view text);

}  // namespace tavimar::analyses
