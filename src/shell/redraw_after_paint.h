#pragma once

#include "shell/screen_variant.h"

namespace tavimar::shell {

// Runs a screen's redraw routine as the last step of its paint. The routine draws as it does on
// its internal command, through a device context of its own for the whole client area, whatever
// part of the window the paint repaints.
void RedrawAfterPaint(PaintContext& paint, const PaintRoutine& redraw);

}  // namespace tavimar::shell
