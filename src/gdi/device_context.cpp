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
  if (clip_.Contains(x, y)) surface_.Set(x, y, colour);
}

bool DeviceContext::PenIsDotted() const { return pen_.style == PenStyle::Dot && pen_.width <= 1; }

void DeviceContext::Stamp(int x, int y, int step) {
  // A dotted pen wider than one pixel draws solid, as the classic API does.
  if (PenIsDotted()) {
    Plot(x, y, step % 2 == 0 ? pen_.colour : bkColour_);
    return;
  }
  surface_.FillRect(PenCover(x, y, x, y), pen_.colour);
}

Rect DeviceContext::PenCover(int left, int top, int right, int bottom) const {
  const int width = std::max(pen_.width, 1);
  const int low = (width - 1) / 2;
  const int high = width / 2;
  return Rect{left - low, top - low, right + high + 1, bottom + high + 1}.Intersect(clip_);
}

void DeviceContext::StampRun(int x, int y, int stepX, int stepY, int count, int& step) {
  if (count <= 0) return;
  if (PenIsDotted()) {
    for (int i = 0; i < count; ++i) Stamp(x + i * stepX, y + i * stepY, step++);
    return;
  }
  // The squares of a straight run of pixels make up one rectangle.
  const int endX = x + (count - 1) * stepX;
  const int endY = y + (count - 1) * stepY;
  surface_.FillRect(PenCover(std::min(x, endX), std::min(y, endY), std::max(x, endX), std::max(y, endY)), pen_.colour);
  step += count;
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
  if (dx == 0 || dy == 0) {
    StampRun(cx, cy, dx == 0 ? 0 : sx, dy == 0 ? 0 : sy, std::max(dx, -dy), dotStep_);
    position_ = {x, y};
    return;
  }
  int error = dx + dy;
  while (cx != x || cy != y) {
    Stamp(cx, cy, dotStep_++);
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
  surface_.FillRect(filled, brush_.colour);
  if (observer_ != nullptr && !filled.Empty()) observer_->AreaFilled(filled);
  // The outline, clockwise from the top-left corner, each pixel once.
  const int r = right - 1;
  const int b = bottom - 1;
  int step = 0;
  StampRun(left, top, 1, 0, r - left + 1, step);
  StampRun(r, top + 1, 0, 1, b - top, step);
  if (b > top) StampRun(r - 1, b, -1, 0, r - left, step);
  if (r > left) StampRun(left, b - 1, 0, -1, b - 1 - top, step);
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count) {
  const std::string_view shown = text.substr(0, std::min(text.size(), static_cast<std::size_t>(std::max(count, 0))));
  const Rect cells{x, y, x + font_.TextWidth(shown), y + font_.Height()};
  if (observer_ != nullptr && !cells.Intersect(clip_).Empty()) observer_->TextDrawn({x, y}, shown, textColour_);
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
  for (int ty = target.top; ty < target.bottom; ++ty) {
    for (int tx = target.left; tx < target.right; ++tx) surface_.Set(tx, ty, bitmap.At(tx - x, ty - y));
  }
}

}  // namespace tavimar::gdi
