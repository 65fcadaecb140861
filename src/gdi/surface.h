#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "gdi/colour.h"
#include "gdi/geometry.h"

namespace tavimar::gdi {

// A block of pixels, rows top to bottom: a window's client area or a bitmap. While it holds at
// most 256 colours, which is all that a screen or a picture uses, a pixel is an index into the
// surface's own table of colours, and a client area takes a quarter of the memory of 32-bit
// pixels; a surface that is given more colours holds 32-bit pixels (0xFFRRGGBB) from then on.
// Indexed rows are padded to whole 32-bit words, as images want them.
class Surface {
 public:
  static constexpr std::size_t kMostIndexedColours = 256;

  Surface(int width, int height, Colour fill);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // (x, y) must lie inside the surface.
  Colour At(int x, int y) const {
    return Indexed() ? colours_[indices_[Index(x, y)]] : Colour::FromPixel(pixels_[Index(x, y)]);
  }
  void Set(int x, int y, Colour colour) {
    const std::size_t at = Index(x, y);
    if (Indexed()) {
      const std::uint8_t index = IndexOf(colour);
      if (Indexed()) {
        indices_[at] = index;
        return;
      }
    }
    pixels_[at] = colour.Pixel();
  }
  void Fill(Colour colour);
  // Sets every pixel of `area` that lies inside the surface.
  void FillRect(const Rect& area, Colour colour);
  // Copies `source` with its top left at (x, y), into the part `area` of this surface, which must
  // lie inside it and inside the copy: pixel for pixel as Set of At would.
  void Paste(const Surface& source, int x, int y, const Rect& area);

  // For showing it: while Indexed(), each row's colour indices, Stride() bytes after the previous
  // row's, and the colours they index; else the 32-bit pixels, Stride() pixels a row.
  bool Indexed() const { return pixels_.empty(); }
  std::span<const std::uint8_t> Indices() const { return indices_; }
  std::span<const Colour> Colours() const { return colours_; }
  std::span<const std::uint32_t> Pixels() const { return pixels_; }
  int Stride() const { return stride_; }

  // The same size and the same colour at every pixel.
  friend bool operator==(const Surface& a, const Surface& b);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(stride_) + static_cast<std::size_t>(x);
  }
  // The colour's index, added to the table if it is new; when the table is full even of colours
  // still in use, the surface turns to 32-bit pixels instead (and the index means nothing).
  std::uint8_t IndexOf(Colour colour) {
    if (colours_[last_] == colour) return last_;
    if (colours_[previous_] == colour) {
      std::swap(last_, previous_);
      return last_;
    }
    return FindIndex(colour);
  }
  std::uint8_t FindIndex(Colour colour);
  // Drops the colours that no pixel holds any more.
  void Compact();
  void WidenPixels();

  int width_;
  int height_;
  int stride_;
  std::vector<std::uint8_t> indices_;
  std::vector<Colour> colours_;
  std::vector<std::uint32_t> pixels_;  // empty while indexed
  // The two indices found last: drawing sets runs of one colour, or of two in turn (a dotted pen
  // and the text background, a glyph's ink and its cell).
  std::uint8_t last_ = 0;
  std::uint8_t previous_ = 0;
};

}  // namespace tavimar::gdi
