#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gdi/device_context.h"

namespace tavimar::shell {

// The texts visible on a surface, for reading a screen back as text. A text stays visible from
// when it is drawn until a filled box or the opaque cells of a later text cover the point 8 pixels
// below its start (the middle of its cells), or the surface is erased.
class TextLog final : public gdi::DrawObserver {
 public:
  struct Entry {
    gdi::Point start;
    gdi::Colour colour;
    std::string text;
  };

  void TextDrawn(const gdi::Rect& cells, std::string_view shown, gdi::Colour colour) override;
  void AreaFilled(const gdi::Rect& area) override;
  void Clear() { entries_.clear(); }

  // The visible texts that are not only blanks, sorted by y, then x.
  std::vector<Entry> Visible() const;

 private:
  std::map<std::pair<int, int>, Entry> entries_;  // keyed by (y, x)
};

}  // namespace tavimar::shell
