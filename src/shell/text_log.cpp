/*
 * Keeps the latest text drawn at each start and, when asked, compares the surface with what that
 * text painted; a covered text stays logged and is merely passed over.
 */
#include "shell/text_log.h"

namespace tavimar::shell {

void TextLog::TextDrawn(const gdi::DrawnText& text) {
  const gdi::Point start{text.cells.left, text.cells.top};
  // Keying by y first lets Visible take its order straight from the map.
  entries_[{start.y, start.x}] =
      Logged{Entry{start, text.colour, std::string(text.shown), text.cells}, text.painted, text.background};
}

bool TextLog::ShownInFull(const Logged& logged) const {
  int left = logged.entry.start.x;
  const int top = logged.entry.start.y;
  for (const char c : logged.entry.text) {
    const gdi::Glyph& glyph = font_.GlyphOf(c);
    for (int row = 0; row < font_.Height(); ++row) {
      for (int column = 0; column < glyph.advance; ++column) {
        // Pixels that clipping left out were not painted, so their present colour says nothing
        // about this text.
        if (!logged.painted.Contains(left + column, top + row)) continue;
        const gdi::Colour painted = glyph.Ink(column, row) ? logged.entry.colour : logged.background;
        if (surface_.At(left + column, top + row) != painted) return false;
      }
    }
    left += glyph.advance;
  }
  return true;
}

std::vector<TextLog::Entry> TextLog::Visible() const {
  std::vector<Entry> visible;
  for (const auto& [key, logged] : entries_) {
    if (logged.entry.text.find_first_not_of(' ') != std::string::npos && ShownInFull(logged)) {
      visible.push_back(logged.entry);
    }
  }
  return visible;
}

}  // namespace tavimar::shell
