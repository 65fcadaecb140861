#include "gdi/surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tavimar::gdi {
namespace {

Colour Numbered(int n) { return {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n / 256), 9}; }

// A screen's handful of colours is held as indices; any number of colours is held exactly.
TEST(Surface, HoldsEveryColourItIsGivenAndIndexesAFewOfThem) {
  Surface surface(30, 20, kWhite);
  for (int n = 0; n < 14; ++n) surface.FillRect({n, 0, n + 1, 20}, Numbered(n));
  EXPECT_TRUE(surface.Indexed());

  for (int n = 0; n < 600; ++n) surface.Set(n % 30, n / 30, Numbered(n));
  EXPECT_FALSE(surface.Indexed());
  for (int n = 0; n < 600; ++n) ASSERT_EQ(surface.At(n % 30, n / 30), Numbered(n)) << n;

  Surface indexed(30, 20, kWhite);
  for (int n = 0; n < 600; ++n) indexed.Set(n % 30, n / 30, Numbered(n % 200));
  for (int n = 0; n < 600; ++n) surface.Set(n % 30, n / 30, Numbered(n % 200));
  EXPECT_TRUE(indexed.Indexed());
  EXPECT_EQ(surface, indexed);

  surface.Fill(kBlack);
  EXPECT_TRUE(surface.Indexed());
  EXPECT_EQ(surface.At(29, 19), kBlack);
  EXPECT_EQ(surface, Surface(30, 20, kBlack));
}

// Colours that no pixel holds any more make room for new ones.
TEST(Surface, ColoursPaintedOverMakeRoomForNewOnes) {
  Surface surface(16, 16, kWhite);
  for (int round = 0; round < 4; ++round) {
    for (int n = 0; n < 200; ++n) surface.Set(n % 16, n / 16, Numbered(round * 200 + n));
  }
  EXPECT_TRUE(surface.Indexed());
  for (int n = 0; n < 200; ++n) ASSERT_EQ(surface.At(n % 16, n / 16), Numbered(3 * 200 + n)) << n;
  EXPECT_EQ(surface.At(15, 15), kWhite);
}

// A paste gives what setting each pixel from the source gives: the same pixels and the same
// table of colours, in the same order, whether the colours fit one table or not.
TEST(Surface, PasteIsSettingEachPixelFromTheSource) {
  Surface source(12, 9, kWhite);
  for (int n = 0; n < 12 * 9; ++n) source.Set(n % 12, n / 12, Numbered((n * 7) % 16));
  for (const int coloursBefore : {3, 250}) {
    SCOPED_TRACE(coloursBefore);
    Surface pasted(20, 16, kBlack);
    for (int n = 0; n < coloursBefore; ++n) pasted.Set(n % 20, n / 20, Numbered(100 + n));
    Surface set = pasted;
    const Rect area{4, 2, 14, 10};  // the source put at (3, 1), cut on every side
    pasted.Paste(source, 3, 1, area);
    // The source's colours from how it was filled, not read back through the surface.
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) set.Set(x, y, Numbered(((x - 3 + (y - 1) * 12) * 7) % 16));
    }
    EXPECT_EQ(pasted, set);
    EXPECT_EQ(pasted.Indexed(), set.Indexed());
    EXPECT_TRUE(std::ranges::equal(pasted.Colours(), set.Colours()));
  }
}

}  // namespace
}  // namespace tavimar::gdi
