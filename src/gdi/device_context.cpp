/*
 * Turns pen, brush, text and bitmap calls into clipped writes on a Surface that it only refers to.
 * Solid pens end in StampRun, which fills whole rectangles; a dotted pen is plotted pixel by pixel
 * in Stamp, its colour picked by a step count. The clip starts as the surface's bounds and can
 * only shrink, so what passes it lies inside the surface. Selected objects, colours and the
 * current position last from call to call.
 */
#include "gdi/device_context.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace tavimar::gdi {

DeviceContext::DeviceContext(Surface& surface, const BitmapFont& font, DrawObserver* observer)
    : surface_(surface), font_(font), observer_(observer), clip_(surface.Bounds()) {}

DeviceContext::DeviceContext(Surface& surface, const BitmapFont& font, DrawObserver* observer, const Rect& clip)
    : DeviceContext(surface, font, observer) {
  NarrowClip(clip);
}

Pen DeviceContext::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
Colour DeviceContext::SetTextColor(Colour colour) { return std::exchange(textColour_, colour); }
Colour DeviceContext::SetBkColor(Colour colour) { return std::exchange(bkColour_, colour); }

void DeviceContext::NarrowClip(const Rect& clip) { clip_ = clip_.Intersect(clip); }

void DeviceContext::Plot(int x, int y, Colour colour) {
  // Surface::Set checks no bounds itself, so this test is what keeps the write inside the surface.
  if (clip_.Contains(x, y)) surface_.Set(x, y, colour);
}

bool DeviceContext::DrawsSolid() const {
  // A dotted pen wider than one pixel draws solid, as the classic API does.
  return pen_.style != PenStyle::Dot || pen_.width > 1;
}

void DeviceContext::Stamp(int x, int y, int step) {
  if (!DrawsSolid()) {
    Plot(x, y, step % 2 == 0 ? pen_.colour : bkColour_);
    return;
  }
  StampRun(x, y, x, y);
}

DeviceContext::PenReach DeviceContext::Reach() const {
  // Even widths lean right and down: width 4 gives low 1 and high 2, width 3 gives 1 and 1. A
  // width below 1 counts as 1.
  const int width = std::max(pen_.width, 1);
  return {(width - 1) / 2, width / 2};
}

void DeviceContext::StampRun(int x0, int y0, int x1, int y1) {
  if (pen_.width <= 1 && x0 == x1 && y0 == y1) {
    Plot(x0, y0, pen_.colour);
    return;
  }
  const PenReach reach = Reach();
  // The + 1 makes right and bottom exclusive: width 4 from (2, 5) to (5, 5) fills x 1..7, y 4..7.
  const Rect squares{std::min(x0, x1) - reach.low, std::min(y0, y1) - reach.low, std::max(x0, x1) + reach.high + 1,
                     std::max(y0, y1) + reach.high + 1};
  surface_.FillRect(squares.Intersect(clip_), pen_.colour);
}

void DeviceContext::MoveTo(int x, int y) {
  position_ = {x, y};
  dotStep_ = 0;
}

void DeviceContext::LineTo(int x, int y) {
  // Bresenham from the current position; the loop stops before the end point.
  int cx = position_.x;
  int cy = position_.y;
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int sx = cx < x ? 1 : -1;
  const int sy = cy < y ? 1 : -1;
  // A line of no length must not get in here: StampRun would paint a pixel where the loop below
  // paints none.
  if (DrawsSolid() && (cx == x || cy == y) && (cx != x || cy != y)) {
    // A level or upright line in one colour: the pen's squares along it make one rectangle.
    StampRun(cx, cy, cx == x ? x : x - sx, cy == y ? y : y - sy);
    // Counts the pixels the loop would have stamped, so that a dotted pen selected before the next
    // MoveTo carries on in step.
    dotStep_ += std::max(dx, -dy);
    position_ = {x, y};
    return;
  }
  int error = dx + dy;
  while (cx != x || cy != y) {
    Stamp(cx, cy, dotStep_++);
    // Both tests need the error from before either step. From (0, 0) to (3, 1) it starts at 2, and
    // the loop stamps (0, 0), (1, 0) and (2, 1).
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      cx += sx;
    }
    if (twice <= dx) {
      error += dx;
      cy += sy;
    }
  }
  position_ = {x, y};
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  if (right <= left || bottom <= top) return;
  const Rect filled = Rect{left, top, right, bottom}.Intersect(clip_);
  const int r = right - 1;
  const int b = bottom - 1;
  if (DrawsSolid()) {
    // The brush shows only in the hole that the pen's squares along the edges leave, if any; the
    // rest of the box is the pen's.
    const PenReach reach = Reach();
    // With width 3 and a box of x 0..9, the pen covers -1..1 and 8..10, which leaves x 2..7 to the
    // brush.
    const Rect hole{left + reach.high + 1, top + reach.high + 1, r - reach.low, b - reach.low};
    if (hole.Empty()) {
      StampRun(left, top, r, b);
      return;
    }
    surface_.FillRect(hole.Intersect(clip_), brush_.colour);
    StampRun(left, top, r, top);
    StampRun(r, top, r, b);
    StampRun(left, b, r, b);
    StampRun(left, top, left, b);
    return;
  }
  surface_.FillRect(filled, brush_.colour);
  // The outline, clockwise from the top-left corner, each pixel once.
  int step = 0;
  for (int x = left; x <= r; ++x) Stamp(x, top, step++);
  for (int y = top + 1; y <= b; ++y) Stamp(r, y, step++);
  // A one-row box has had its row stamped already; a second pass could swap the dots' colours.
  if (b > top) {
    for (int x = r - 1; x >= left; --x) Stamp(x, b, step++);
  }
  if (r > left) {
    for (int y = b - 1; y > top; --y) Stamp(left, y, step++);
  }
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count) {
  const std::string_view shown = text.substr(0, std::min(text.size(), static_cast<std::size_t>(std::max(count, 0))));
  const Rect cells{x, y, x + font_.TextWidth(shown), y + font_.Height()};
  const Rect painted = cells.Intersect(clip_);
  // The observer gets a view into the caller's text, good only while that text lives.
  if (observer_ != nullptr && !painted.Empty()) observer_->TextDrawn({cells, painted, shown, textColour_, bkColour_});
  for (char c : shown) {
    const Glyph& glyph = font_.GlyphOf(c);
    surface_.FillRect(Rect{x, y, x + glyph.advance, y + font_.Height()}.Intersect(clip_), bkColour_);
    for (int row = 0; row < font_.Height(); ++row) {
      for (int column = 0; column < glyph.advance; ++column) {
        if (glyph.Ink(column, row)) Plot(x + column, y + row, textColour_);
      }
    }
    x += glyph.advance;
  }
}

void DeviceContext::BitBlt(int x, int y, const Surface& bitmap) {
  const Rect target = Rect{x, y, x + bitmap.Width(), y + bitmap.Height()}.Intersect(clip_);
  // Paste needs an area inside both this surface and the copy; the intersection gives it that.
  if (!target.Empty()) surface_.Paste(bitmap, x, y, target);
}

}  // namespace tavimar::gdi
