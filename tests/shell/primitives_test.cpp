/*
 * Draws with FrameBox, FillBox and DrawLine and compares the pixels with expected ones, mostly as
 * text with one letter per pixel and one line per row. Together the tests fix which pixels an edge
 * covers for a given pen width and which end coordinates are left out. They also check that a
 * device context gets its pen and brush back, and that palette names are found by colour.
 */
#include "shell/primitives.h"

#include <gtest/gtest.h>

#include "shell/palette.h"
#include "shell/screen_geometry.h"
#include "support/picture.h"
#include "support/test_font.h"

namespace tavimar::shell {
namespace {

using gdi::PenStyle;
using testing::Picture;
using testing::TestFont;

std::string Legend(const gdi::Surface& surface) {
  return Picture(surface, {{'.', gdi::kWhite}, {'#', palette::Red}, {'g', palette::LightGray}, {'b', palette::Blue}});
}

TEST(FrameBox, WidthThreeCoversOnePixelOutsideAndOneInsideEachEdge) {
  gdi::Surface surface(12, 10, palette::Blue);
  gdi::DeviceContext dc(surface, TestFont());
  // The pen is centred on the edges: x 2 and 9 with width 3 give columns 1..3 and 8..10, y 2 and 7
  // give rows 1..3 and 6..8.
  FrameBox(dc, 2, 2, 9, 7, 3, palette::Red);
  EXPECT_EQ(Legend(surface),
            "bbbbbbbbbbbb\n"
            "b##########b\n"
            "b##########b\n"
            "b##########b\n"
            "b###bbbb###b\n"
            "b###bbbb###b\n"
            "b##########b\n"
            "b##########b\n"
            "b##########b\n"
            "bbbbbbbbbbbb\n");
}

TEST(FillBoxAndFrameBox, ScreenBordersCoverTheSameFrame) {
  gdi::Surface filled(kClientWidth, kClientHeight, palette::Blue);
  gdi::Surface framed(kClientWidth, kClientHeight, palette::Blue);
  {
    gdi::DeviceContext dc(filled, TestFont());
    // FillBox leaves out its right and bottom coordinates and FrameBox does not, so 637 and 439
    // here match 636 and 438 below; both put the right edge on columns 635..637.
    FillBox(dc, 1, 1, 637, 439, 3, palette::Red);
  }
  {
    gdi::DeviceContext dc(framed, TestFont());
    FrameBox(dc, 1, 1, 636, 438, 3, palette::Red);
  }
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kClientWidth; ++x) {
      const bool frame = x <= 2 || x >= 635 || y <= 2 || y >= 437;
      ASSERT_EQ(filled.At(x, y) == palette::Red, frame) << x << "," << y;
      ASSERT_EQ(framed.At(x, y) == palette::Red, frame) << x << "," << y;
      // FillBox clears the inside to LightGray; FrameBox leaves it alone.
      if (!frame) {
        ASSERT_EQ(filled.At(x, y), palette::LightGray);
        ASSERT_EQ(framed.At(x, y), palette::Blue);
      }
    }
  }
}

TEST(FillBox, OnePixelPenGivesAStrokeOfTheBoxWidth) {
  // The Patterns marks: FillBox(x, y, x + 1, y + 5, 1, colour) paints x, y .. y + 4.
  gdi::Surface surface(4, 8, gdi::kWhite);
  gdi::DeviceContext dc(surface, TestFont());
  FillBox(dc, 1, 1, 2, 6, 1, palette::Red);
  EXPECT_EQ(Legend(surface), "....\n.#..\n.#..\n.#..\n.#..\n.#..\n....\n....\n");
}

TEST(DrawLine, LeavesTheEndPointAndDrawsDotsOnTheTextBackground) {
  gdi::Surface surface(10, 5, gdi::kWhite);
  gdi::DeviceContext dc(surface, TestFont());
  dc.SetBkColor(palette::LightGray);
  DrawLine(dc, 1, 1, 8, 1, PenStyle::Solid, 1, palette::Red);
  // The line stops at x 7. The gaps between dots take the background colour set above, not the
  // white of the surface.
  DrawLine(dc, 1, 3, 8, 3, PenStyle::Dot, 1, palette::Blue);
  EXPECT_EQ(Legend(surface),
            "..........\n"
            ".#######..\n"
            "..........\n"
            ".bgbgbgb..\n"
            "..........\n");
}

TEST(Primitives, SelectThePreviousPenAndBrushBackBeforeReturning) {
  gdi::Surface surface(20, 20, gdi::kWhite);
  gdi::DeviceContext dc(surface, TestFont());
  const gdi::Pen pen{PenStyle::Dot, 1, palette::Navy};
  const gdi::Brush brush{palette::Yellow};
  dc.SelectPen(pen);
  dc.SelectBrush(brush);
  DrawLine(dc, 0, 0, 5, 5, PenStyle::Solid, 5, palette::Red);
  FillBox(dc, 2, 2, 9, 9, 3, palette::Red);
  FrameBox(dc, 2, 2, 9, 9, 2, palette::Red);
  // SelectPen and SelectBrush return what was selected before, so selecting a default one reads
  // what the three calls left behind.
  EXPECT_EQ(dc.SelectPen({}), pen);
  EXPECT_EQ(dc.SelectBrush({}), brush);
}

TEST(Palette, NamesEachOfItsFourteenColoursOnce) {
  for (const NamedColour& entry : kPalette) EXPECT_EQ(PaletteName(entry.colour), entry.name);
  EXPECT_EQ(PaletteName(palette::Navy), "Navy");
  EXPECT_EQ(PaletteName(gdi::kWhite), std::nullopt);
}

}  // namespace
}  // namespace tavimar::shell
