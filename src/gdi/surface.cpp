#include "gdi/surface.h"

#include <algorithm>

namespace tavimar::gdi {

Surface::Surface(int width, int height, Colour fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill.Pixel()) {}

void Surface::Fill(Colour colour) { std::fill(pixels_.begin(), pixels_.end(), colour.Pixel()); }

void Surface::FillRect(const Rect& area, Colour colour) {
  const Rect r = area.Intersect(Bounds());
  if (r.Empty()) return;
  for (int y = r.top; y < r.bottom; ++y) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(r.left, y)), r.right - r.left, colour.Pixel());
  }
}

}  // namespace tavimar::gdi
