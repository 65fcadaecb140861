// Where the picture of a printed screen goes on a page of any size.
#include "qt/printing/printed_screen.h"

#include <gtest/gtest.h>

namespace tavimar::qt {
namespace {

TEST(PrintedScreen, ThePictureTakesTheLargestWholeFactorThatFitsOrAsMuchAsFits) {
  const QSize picture(638, 440);
  const struct {
    const char* page;
    QSize room;  // below the two lines
    QRect area;
  } cases[] = {
      {"A4 at 1200 dpi", {9583, 13200}, {6, 0, 9570, 6600}},
      {"A4 at 96 dpi", {767, 1050}, {64, 0, 638, 440}},
      {"A4 across, 1200 dpi: the height holds it to 20", {13699, 9100}, {469, 0, 12760, 8800}},
      {"narrower than the picture", {400, 1000}, {0, 0, 400, 275}},
      {"lower than the picture", {9583, 330}, {4552, 0, 478, 330}},
      {"no room below the lines", {9583, 0}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    EXPECT_EQ(PictureArea(picture, c.room), c.area);
  }
}

TEST(PrintedScreen, APageNarrowerThanThePictureShowsItWhole) {
  // A picture with a column of its own colour at either side, on a page 400 pixels wide.
  QImage picture(638, 440, QImage::Format_RGB32);
  picture.fill(Qt::gray);
  for (int y = 0; y < picture.height(); ++y) {
    picture.setPixel(0, y, qRgb(255, 0, 0));
    picture.setPixel(637, y, qRgb(0, 0, 255));
  }
  QImage page(400, 1000, QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  PaintPrintedScreen(painter, {"Patterns", "The newest draw: Friday August 1, 1997", picture});
  painter.end();
  int red = 0, blue = 0;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      red += page.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
      blue += page.pixel(x, y) == qRgb(0, 0, 255) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(blue, 0);
}

}  // namespace
}  // namespace tavimar::qt
