#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace tavimar::gdi {

inline constexpr int kGlyphHeight = 16;
inline constexpr int kMaxGlyphWidth = 14;
inline constexpr char kFirstGlyph = ' ';
inline constexpr char kLastGlyph = '~';
inline constexpr int kGlyphCount = kLastGlyph - kFirstGlyph + 1;

// One character cell: `advance` pixels wide, kGlyphHeight tall.
struct Glyph {
  int advance = 0;
  std::array<std::uint16_t, kGlyphHeight> rows{};  // bit x of row y: ink at column x

  constexpr bool Ink(int x, int y) const { return (rows[static_cast<std::size_t>(y)] >> x & 1) != 0; }
};

// A proportional bitmap font of the printable ASCII characters.
class BitmapFont {
 public:
  constexpr BitmapFont(const std::array<Glyph, kGlyphCount>& glyphs, int ascent) : glyphs_(glyphs), ascent_(ascent) {}

  constexpr int Height() const { return kGlyphHeight; }
  // Rows above the baseline.
  constexpr int Ascent() const { return ascent_; }

  // A character outside printable ASCII shows as '?'.
  constexpr const Glyph& GlyphOf(char c) const {
    const char shown = c >= kFirstGlyph && c <= kLastGlyph ? c : '?';
    return glyphs_[static_cast<std::size_t>(shown - kFirstGlyph)];
  }
  constexpr int TextWidth(std::string_view text) const {
    int width = 0;
    for (char c : text) width += GlyphOf(c).advance;
    return width;
  }

 private:
  std::array<Glyph, kGlyphCount> glyphs_;
  int ascent_;
};

// Reads a font drawn as text art: for every printable ASCII character in ascending order, a line
// holding the character between single quotes ('A'), then kGlyphHeight rows of '.' (background)
// and '#' (ink), all as long as the glyph's advance. Blank lines between glyphs are ignored.
// A format error throws, so a constant evaluation of a faulty art does not compile.
constexpr BitmapFont ParseGlyphArt(std::string_view art, int ascent) {
  std::size_t pos = 0;
  auto nextLine = [&]() -> std::string_view {
    if (pos >= art.size()) throw std::invalid_argument("glyph art ends early");
    const std::size_t end = std::min(art.find('\n', pos), art.size());
    const std::string_view line = art.substr(pos, end - pos);
    pos = end + 1;
    return line;
  };
  std::array<Glyph, kGlyphCount> glyphs{};
  for (int index = 0; index < kGlyphCount; ++index) {
    const char expected = static_cast<char>(kFirstGlyph + index);
    std::string_view header = nextLine();
    while (header.empty()) header = nextLine();
    if (header.size() != 3 || header[0] != '\'' || header[2] != '\'' || header[1] != expected) {
      throw std::invalid_argument("glyph header out of order or malformed");
    }
    Glyph& glyph = glyphs[static_cast<std::size_t>(index)];
    for (int y = 0; y < kGlyphHeight; ++y) {
      const std::string_view row = nextLine();
      if (row.empty() || row.size() > static_cast<std::size_t>(kMaxGlyphWidth)) {
        throw std::invalid_argument("glyph row empty or too wide");
      }
      if (y == 0) glyph.advance = static_cast<int>(row.size());
      if (row.size() != static_cast<std::size_t>(glyph.advance))
        throw std::invalid_argument("glyph rows differ in width");
      for (std::size_t x = 0; x < row.size(); ++x) {
        if (row[x] == '#') {
          glyph.rows[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1u << x);
        } else if (row[x] != '.') {
          throw std::invalid_argument("glyph row holds a character other than '.' and '#'");
        }
      }
    }
  }
  for (; pos < art.size(); ++pos) {
    if (art[pos] != '\n') throw std::invalid_argument("text after the last glyph");
  }
  return BitmapFont(glyphs, ascent);
}

}  // namespace tavimar::gdi
