#pragma once

#include <map>
#include <string>

#include "gdi/surface.h"

namespace tavimar::testing {

// The surface as rows of characters, one per pixel, for comparing small drawings at a glance:
// each colour in `legend` shows as its character, any other colour as '?'.
inline std::string Picture(const gdi::Surface& surface, const std::map<char, gdi::Colour>& legend) {
  std::string picture;
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      char shown = '?';
      for (const auto& [symbol, colour] : legend) {
        if (surface.At(x, y) == colour) shown = symbol;
      }
      picture += shown;
    }
    picture += '\n';
  }
  return picture;
}

}  // namespace tavimar::testing
