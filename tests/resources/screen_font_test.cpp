#include "resources/screen_font.h"

#include <gtest/gtest.h>

namespace tavimar::resources {
namespace {

int LowestInkRow(const gdi::Glyph& glyph) {
  for (int y = gdi::kGlyphHeight - 1; y >= 0; --y) {
    if (glyph.rows[static_cast<std::size_t>(y)] != 0) return y;
  }
  return -1;
}

TEST(ScreenFont, CapitalsAndDigitsSitOnTheBaselineAndDescendersGoBelow) {
  const gdi::BitmapFont& font = ScreenFont();
  ASSERT_EQ(font.Height(), 16);
  ASSERT_EQ(font.Ascent(), 13);
  for (char c : std::string_view("ABEHMXZ0123456789aemnx")) {
    EXPECT_EQ(LowestInkRow(font.GlyphOf(c)), font.Ascent() - 1) << c;
  }
  for (char c : std::string_view("gjpqy")) EXPECT_GT(LowestInkRow(font.GlyphOf(c)), font.Ascent() - 1) << c;
}

TEST(ScreenFont, KeepsGlyphsApartAndFieldsInTheirPlaces) {
  const gdi::BitmapFont& font = ScreenFont();
  for (char c = gdi::kFirstGlyph; c <= gdi::kLastGlyph; ++c) {
    const gdi::Glyph& glyph = font.GlyphOf(c);
    for (int y = 0; y < gdi::kGlyphHeight; ++y) EXPECT_FALSE(glyph.Ink(glyph.advance - 1, y)) << c;
  }
  // A regression row's correlation field between x 315 and 370; an empty calendar cell of six
  // blanks inside its 40-pixel column; the "Tested Number:" label left of its value 124 px on.
  EXPECT_EQ(font.TextWidth(" -0.1234"), 55);
  EXPECT_LT(font.TextWidth("      "), 40);
  EXPECT_LE(font.TextWidth("Tested Number:"), 124);
  EXPECT_LE(font.TextWidth("Data is INVALID and CAN'T be Saved"), 270);
}

}  // namespace
}  // namespace tavimar::resources
