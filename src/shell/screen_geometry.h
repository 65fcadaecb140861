#pragma once

#include "gdi/geometry.h"
#include "gdi/surface.h"
#include "shell/palette.h"

namespace tavimar::shell {

// Every screen's client area: the 640 x 480 window less its border, caption and menu bar.
inline constexpr int kClientWidth = 638;
inline constexpr int kClientHeight = 440;

// The area a change of selection repaints, without erasing: below it stand the buttons, around
// it the screen's border.
inline constexpr gdi::Rect kChartArea{3, 3, 637, 394};

// A screen's surface as the window shows it before anything is painted: the LightGray background.
inline gdi::Surface MakeScreenSurface() { return gdi::Surface(kClientWidth, kClientHeight, palette::LightGray); }

}  // namespace tavimar::shell
