// The icon drawn at the sizes of an icon theme: the icon's own pixels, none blended.
#include <gtest/gtest.h>

#include <QImage>
#include <set>

#include "qt/images.h"
#include "resources/app_icon.h"

namespace tavimar::qt {
namespace {

// The icon's pixel at (x, y) as the image holds it: its colour, or 0 where it is transparent.
QRgb ArtPixel(int x, int y) {
  static const gdi::Surface icon = resources::AppIcon();
  return resources::AppIconOpaque(x, y) ? icon.At(x, y).Pixel() : 0u;
}

TEST(AppIconImage, AtItsOwnSizeItIsTheIcon) {
  const QImage image = AppIconImage(32);
  ASSERT_EQ(image.size(), QSize(32, 32));
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) EXPECT_EQ(image.pixel(x, y), ArtPixel(x, y)) << x << "," << y;
  }
}

TEST(AppIconImage, EnlargedEachPixelBecomesABlockAndShrunkItKeepsThePixelsUnderTheCentres) {
  const QImage large = AppIconImage(64);
  const QImage small = AppIconImage(16);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) ASSERT_EQ(large.pixel(x, y), ArtPixel(x / 2, y / 2)) << x << "," << y;
  }
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(small.pixel(x, y), ArtPixel(2 * x + 1, 2 * y + 1)) << x << "," << y;
  }
}

TEST(AppIconImage, AtEveryThemeSizeOnlyTheIconsColoursAndFullTransparency) {
  std::set<QRgb> art;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) art.insert(ArtPixel(x, y));
  }
  for (const int size : {16, 22, 24, 48, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage image = AppIconImage(size);
    ASSERT_EQ(image.size(), QSize(size, size));
    std::set<QRgb> used;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) used.insert(image.pixel(x, y));
    }
    for (const QRgb pixel : used) EXPECT_TRUE(art.contains(pixel)) << std::hex << pixel;
    EXPECT_EQ(image.pixel(0, 0), 0u);  // outside the ball
  }
}

}  // namespace
}  // namespace tavimar::qt
