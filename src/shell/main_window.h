#pragma once

#include "shell/screen_variant.h"

namespace tavimar::shell {

// Where the main window shows its picture, BITMAP_1.
inline constexpr gdi::Point kMainPictureAt{177, 35};

// The main window's paint: its picture, copied unchanged. The rest is the background and the
// buttons.
void PaintMainWindow(PaintContext& context);

void AddMainWindow(ScreenCatalog& catalog);

}  // namespace tavimar::shell
