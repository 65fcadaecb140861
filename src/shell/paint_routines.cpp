/*
 * Runs a screen's drawing code on a newly opened device context, so that paints and redraws start
 * from the same text background.
 */
#include "shell/paint_routines.h"

#include "shell/palette.h"
#include "shell/screen_window.h"

namespace tavimar::shell {

void RunPaintRoutine(const PaintRoutine& routine, ScreenWindow& window, AppState& state,
                     const std::optional<gdi::Rect>& clip) {
  // An empty routine returns before any device context is opened.
  if (!routine) return;
  gdi::DeviceContext dc = window.OpenDC(clip);
  dc.SetBkColor(palette::LightGray);
  PaintContext context{dc, state, window};
  routine(context);
}

void RedrawAfterPaint(PaintContext& paint, const PaintRoutine& redraw) {
  RunPaintRoutine(redraw, paint.window, paint.state, std::nullopt);
}

}  // namespace tavimar::shell
