/*
 * Opens a second, unclipped context on the painted window and hands it to the redraw routine with
 * the same shared state.
 */
#include "shell/redraw_after_paint.h"

#include "shell/palette.h"
#include "shell/screen_window.h"

namespace tavimar::shell {

void RedrawAfterPaint(PaintContext& paint, const PaintRoutine& redraw) {
  gdi::DeviceContext dc = paint.window.OpenDC();
  dc.SetBkColor(palette::LightGray);
  PaintContext whole{dc, paint.state, paint.window};
  redraw(whole);
}

}  // namespace tavimar::shell
