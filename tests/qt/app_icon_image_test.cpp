// The icon drawn at the sizes of an icon theme: the icon's own pixels, none blended; and the
// icon drawn to scale, rendered at the larger sizes, in the bitmap's design.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <array>
#include <set>

#include "qt/windows/images.h"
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

// What a pixel of the icon shows, by the nearest of the icon's colours: 0 nothing (transparent),
// 1 the outline and the 5 (black), 2 the ball (red or its maroon shade), 3 the disc (white or its
// light grey shade).
int PartOf(QRgb pixel) {
  if (qAlpha(pixel) < 128) return 0;
  constexpr std::array<std::pair<QRgb, int>, 5> kInks = {
      {{0xff000000, 1}, {0xff800000, 2}, {0xffff0000, 2}, {0xffc0c0c0, 3}, {0xffffffff, 3}}};
  const auto distance = [pixel](QRgb ink) {
    const int r = qRed(pixel) - qRed(ink), g = qGreen(pixel) - qGreen(ink), b = qBlue(pixel) - qBlue(ink);
    return r * r + g * g + b * b;
  };
  auto nearest = kInks.begin();
  for (auto ink = kInks.begin(); ink != kInks.end(); ++ink) {
    if (distance(ink->first) < distance(nearest->first)) nearest = ink;
  }
  return nearest->second;
}

// The share, in percent, of a render's pixels that show the part of the icon that the bitmap's
// pixel under their centre shows.
int PercentAlike(const QImage& render) {
  const QImage image = render.convertToFormat(QImage::Format_ARGB32);
  int alike = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const int artX = (2 * x + 1) * 32 / (2 * image.width());
      const int artY = (2 * y + 1) * 32 / (2 * image.height());
      if (PartOf(image.pixel(x, y)) == PartOf(resources::AppIconOpaque(artX, artY) ? ArtPixel(artX, artY) : 0u)) {
        ++alike;
      }
    }
  }
  return 100 * alike / (image.width() * image.height());
}

TEST(AppIconRenders, AreTheBitmapsDesignDrawnToScaleAndSmooth) {
  for (const int size : {22, 24, 48, 64, 128, 256}) {
    SCOPED_TRACE(size);
    const QImage render(QString(TAVIMAR5_RENDER_FOLDER "/%1.png").arg(size));
    ASSERT_EQ(render.size(), QSize(size, size));
    ASSERT_TRUE(render.hasAlphaChannel());
    EXPECT_EQ(qAlpha(render.pixel(0, 0)), 0);  // outside the ball
    // The ball, the disc and the 5 where the bitmap has them, but along the edges between them
    // (which the bitmap draws in steps): without its 5, the icon would be some 82 % alike.
    EXPECT_GE(PercentAlike(render), 85);
    // Edges blended rather than stepped: colours between the icon's, and a rim partly transparent.
    std::set<QRgb> colours;
    bool blendedRim = false;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < size; ++x) {
        colours.insert(render.pixel(x, y));
        blendedRim = blendedRim || (qAlpha(render.pixel(x, y)) > 0 && qAlpha(render.pixel(x, y)) < 255);
      }
    }
    EXPECT_GT(colours.size(), 40u);
    EXPECT_TRUE(blendedRim);
  }
}

TEST(AppIcon, TheWindowsCarryTheBitmapAtSixteenAndThirtyTwoAndTheRendersAbove) {
  const QIcon icon = AppIcon();
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}, {64, 64}}));
  for (const int size : {16, 32}) {
    EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32), AppIconImage(size)) << size;
  }
  for (const int size : {48, 64}) {
    SCOPED_TRACE(size);
    // As a pixmap holds them: premultiplied by their opacity.
    const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage rendered = QImage(QString(TAVIMAR5_RENDER_FOLDER "/%1.png").arg(size))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_TRUE(shown == rendered);
  }
}

}  // namespace
}  // namespace tavimar::qt
