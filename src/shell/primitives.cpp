/*
 * Strokes lines and boxes from the context's current position, so DrawLine and FrameBox leave that
 * position where their last line ended.
 */
#include "shell/primitives.h"

#include "shell/palette.h"

namespace tavimar::shell {

void DrawLine(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2, gdi::PenStyle style, int width,
              gdi::Colour colour) {
  const gdi::SelectedPen pen(dc, {style, width, colour});
  dc.MoveTo(x1, y1);
  dc.LineTo(x2, y2);
}

void FillBox(gdi::DeviceContext& dc, int left, int top, int right, int bottom, int width, gdi::Colour colour) {
  const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, width, colour});
  const gdi::SelectedBrush brush(dc, {palette::LightGray});
  dc.Rectangle(left, top, right, bottom);
}

void FrameBox(gdi::DeviceContext& dc, int left, int top, int right, int bottom, int width, gdi::Colour colour) {
  const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, width, colour});
  dc.MoveTo(left, top);
  dc.LineTo(right, top);
  dc.LineTo(right, bottom);
  dc.LineTo(left, bottom);
  // The closing line also paints the corner (left, bottom), which the line before it leaves out as
  // its end point.
  dc.LineTo(left, top);
}

}  // namespace tavimar::shell
