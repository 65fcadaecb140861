#pragma once

#include "gdi/surface.h"

namespace tavimar::resources {

inline constexpr int kMainPictureWidth = 286;
inline constexpr int kMainPictureHeight = 176;

// BITMAP_1, the picture of the main window: the title "Tavimar 5" over a drawn set of balls, a
// play slip and a frequency chart, framed, in the sixteen VGA colours only.
gdi::Surface MainPicture();

}  // namespace tavimar::resources
