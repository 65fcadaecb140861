#include "gdi/surface.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tavimar::gdi
