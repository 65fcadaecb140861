#pragma once

#include <string>

#include "gdi/bitmap_font.h"

namespace tavimar::testing {

// The art of a small font for raster tests: character c is 3 + c % 4 pixels wide, with ink on
// a diagonal pattern in rows 2..13 and a blank last column.
inline std::string TestFontArt() {
  std::string art;
  for (char c = gdi::kFirstGlyph; c <= gdi::kLastGlyph; ++c) {
    art += '\'';
    art += c;
    art += "'\n";
    const int advance = 3 + c % 4;
    for (int y = 0; y < gdi::kGlyphHeight; ++y) {
      for (int x = 0; x < advance; ++x) {
        const bool ink = c != ' ' && y >= 2 && y <= 13 && x < advance - 1 && (x + y + c) % 3 == 0;
        art += ink ? '#' : '.';
      }
      art += '\n';
    }
  }
  return art;
}

inline const gdi::BitmapFont& TestFont() {
  static const gdi::BitmapFont font = gdi::ParseGlyphArt(TestFontArt(), 13);
  return font;
}

}  // namespace tavimar::testing
