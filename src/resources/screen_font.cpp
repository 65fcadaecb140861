#include "resources/screen_font.h"

#include "resources/screen_font_art.h"

namespace tavimar::resources {
namespace {

constexpr int kAscent = 13;
constexpr gdi::BitmapFont kScreenFont = gdi::ParseGlyphArt(kScreenFontArt, kAscent);

constexpr bool DigitsAreEightWide() {
  for (char c = '0'; c <= '9'; ++c) {
    if (kScreenFont.GlyphOf(c).advance != 8) return false;
  }
  return true;
}

// Fixed-width fields of digits, blanks and signs line up on these advances.
static_assert(DigitsAreEightWide());
static_assert(kScreenFont.GlyphOf(' ').advance == 5);
static_assert(kScreenFont.GlyphOf('.').advance == 4);
static_assert(kScreenFont.GlyphOf(',').advance == 4);
static_assert(kScreenFont.GlyphOf('-').advance == 6);

}  // namespace

const gdi::BitmapFont& ScreenFont() { return kScreenFont; }

}  // namespace tavimar::resources
