#pragma once

#include "gdi/bitmap_font.h"

namespace tavimar::resources {

// The font of every text on the screens: 16 pixels high, ascent 13, bold and proportional, with
// the fixed advances the layouts rely on: digits 8, blank 5, '.' and ',' 4, '-' 6.
const gdi::BitmapFont& ScreenFont();

}  // namespace tavimar::resources
