#pragma once

#include <optional>

#include "shell/app_state.h"
#include "shell/screen_variant.h"

namespace tavimar::shell {

// Runs a paint or redraw routine of the window with the screens' defaults: a device context of its
// surface with a LightGray text background, painting only inside `clip` if one is given.
void RunPaintRoutine(const PaintRoutine& routine, ScreenWindow& window, AppState& state,
                     const std::optional<gdi::Rect>& clip);

// Runs a screen's redraw routine as the last step of its paint. The routine draws as it does on
// its internal command, through a device context of its own for the whole client area, whatever
// part of the window the paint repaints.
void RedrawAfterPaint(PaintContext& paint, const PaintRoutine& redraw);

}  // namespace tavimar::shell
