#pragma once

#include "gdi/device_context.h"

namespace tavimar::shell {

// The three primitives every paint routine draws with. Each makes its own pen (and brush),
// selects it for the one call and selects the previous one back before it returns.

// A line from (x1, y1) to (x2, y2); the end point is not painted.
void DrawLine(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2, gdi::PenStyle style, int width,
              gdi::Colour colour);

// A box with an outline of the given width and colour around a LightGray inside; with a LightGray
// outline it erases the area.
void FillBox(gdi::DeviceContext& dc, int left, int top, int right, int bottom, int width, gdi::Colour colour);

// The four lines (left, top) -> (right, top) -> (right, bottom) -> (left, bottom) -> (left, top);
// the inside is left as it is.
void FrameBox(gdi::DeviceContext& dc, int left, int top, int right, int bottom, int width, gdi::Colour colour);

// The pixels a FrameBox of that width covers: its lines with the pen's square around each of their
// points, from -(width - 1) / 2 to width / 2.
constexpr gdi::Rect FrameBoxExtents(int left, int top, int right, int bottom, int width) {
  return {left - (width - 1) / 2, top - (width - 1) / 2, right + width / 2 + 1, bottom + width / 2 + 1};
}

}  // namespace tavimar::shell
