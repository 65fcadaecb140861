#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "gdi/colour.h"
#include "gdi/geometry.h"

namespace tavimar::gdi {

// A block of 32-bit pixels (0xFFRRGGBB), rows top to bottom: a window's client area or a bitmap.
class Surface {
 public:
  Surface(int width, int height, Colour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // (x, y) must lie inside the surface.
  Colour At(int x, int y) const { return Colour::FromPixel(pixels_[Index(x, y)]); }
  void Set(int x, int y, Colour colour) { pixels_[Index(x, y)] = colour.Pixel(); }
  void Fill(Colour colour);
  // Sets every pixel of `area` that lies inside the surface.
  void FillRect(const Rect& area, Colour colour);

  std::span<const std::uint32_t> Pixels() const { return pixels_; }
  std::span<std::uint32_t> Pixels() { return pixels_; }
  friend bool operator==(const Surface&, const Surface&) = default;

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

}  // namespace tavimar::gdi
