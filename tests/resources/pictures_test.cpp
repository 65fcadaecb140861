/*
 * Checks the two built-in pictures pixel by pixel: their size, and that each visible pixel has one
 * of the colours in vga::kColours. For the icon, AppIconOpaque says which pixels are visible, so
 * it decides which ones are checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/app_icon.h"
#include "resources/main_picture.h"
#include "resources/vga_palette.h"

namespace tavimar::resources {
namespace {

bool IsVgaColour(gdi::Colour colour) { return std::ranges::find(vga::kColours, colour) != vga::kColours.end(); }

TEST(Pictures, MainPictureIs286By176InTheSixteenColours) {
  const gdi::Surface picture = MainPicture();
  ASSERT_EQ(picture.Width(), 286);
  ASSERT_EQ(picture.Height(), 176);
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) ASSERT_TRUE(IsVgaColour(picture.At(x, y))) << x << "," << y;
  }
  EXPECT_EQ(MainPicture(), picture);  // the same every time
}

TEST(Pictures, IconIs32By32WithATransparentSurround) {
  const gdi::Surface icon = AppIcon();
  ASSERT_EQ(icon.Width(), 32);
  ASSERT_EQ(icon.Height(), 32);
  int opaque = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // Transparent pixels are skipped, so their colour in the surface may be anything.
      if (!AppIconOpaque(x, y)) continue;
      ++opaque;
      ASSERT_TRUE(IsVgaColour(icon.At(x, y))) << x << "," << y;
    }
  }
  EXPECT_GT(opaque, 32 * 32 / 2);
  EXPECT_FALSE(AppIconOpaque(0, 0));
  // Column 32 is one past the last; positions off the icon count as transparent.
  EXPECT_FALSE(AppIconOpaque(32, 5));
  EXPECT_FALSE(AppIconOpaque(-1, 5));
}

}  // namespace
}  // namespace tavimar::resources
