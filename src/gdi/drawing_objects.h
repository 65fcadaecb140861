#pragma once

#include "gdi/colour.h"

namespace tavimar::gdi {

enum class PenStyle {
  Solid,
  Dot,  // one pixel in the pen colour, one in the text background colour, and so on
};

struct Pen {
  PenStyle style = PenStyle::Solid;
  int width = 1;  // pixels; a dotted pen is always one pixel wide
  Colour colour = kBlack;
  friend constexpr bool operator==(const Pen&, const Pen&) = default;
};

// A solid brush; rectangles are filled with it.
struct Brush {
  Colour colour = kWhite;
  friend constexpr bool operator==(const Brush&, const Brush&) = default;
};

}  // namespace tavimar::gdi
