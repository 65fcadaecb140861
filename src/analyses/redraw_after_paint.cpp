/*
 * Runs the given redraw through a second device context opened from the window, with the paint's
 * own state.
 */
#include "analyses/redraw_after_paint.h"

#include "shell/screen_window.h"

namespace tavimar::analyses {

void RedrawAfterPaint(shell::PaintContext& paint, void (*redraw)(shell::PaintContext&)) {
  gdi::DeviceContext dc = paint.window.OpenDC();
  shell::PaintContext whole{dc, paint.state, paint.window};
  redraw(whole);
}

}  // namespace tavimar::analyses
