#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/bitmap_font.h"
#include "gdi/device_context.h"
#include "gdi/surface.h"

namespace tavimar::shell {

// The texts visible on a surface, for reading a screen back as text. A text counts as visible
// while every pixel it painted (its cells, less what clipping left out) still shows what it
// painted there: anything drawn over them later (a text's opaque cells, a box, a line) that
// changed a pixel takes it off the list, as does erasing the surface. A text drawn again at the
// same start replaces the one before.
class TextLog final : public gdi::DrawObserver {
 public:
  struct Entry {
    gdi::Point start;
    gdi::Colour colour;
    std::string text;
    gdi::Rect extents;  // the glyph cells it covers
  };

  // The texts are drawn into `surface` with `font`.
  TextLog(const gdi::Surface& surface, const gdi::BitmapFont& font) : surface_(surface), font_(font) {}

  void TextDrawn(const gdi::DrawnText& text) override;
  void Clear() { entries_.clear(); }

  // The texts visible in full that are not only blanks, sorted by y, then x.
  std::vector<Entry> Visible() const;

 private:
  struct Logged {
    Entry entry;
    gdi::Rect painted;
    gdi::Colour background;
  };
  bool ShownInFull(const Logged& logged) const;

  const gdi::Surface& surface_;
  const gdi::BitmapFont& font_;
  std::map<std::pair<int, int>, Logged> entries_;  // keyed by (y, x) of the start
};

}  // namespace tavimar::shell
