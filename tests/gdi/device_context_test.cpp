/*
 * Draws lines, outlines, text and bitmaps onto small surfaces in memory and compares the pixels
 * with what the drawing rules give. Simple shapes are compared as text pictures, wide pens with a
 * shape computed pixel by pixel. Two rules run through the expected values: a line leaves its end
 * point unpainted, and the right and bottom of a rectangle are exclusive. A context paints
 * straight into the surface it was given, so the tests read that surface afterwards, often beside
 * a copy or a second surface. The last test leaves drawing and checks the parser that turns glyph
 * art into a font.
 */
#include "gdi/device_context.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/picture.h"
#include "support/test_font.h"

namespace tavimar::gdi {
namespace {

using testing::Picture;
using testing::TestFont;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGray{192, 192, 192};
constexpr Colour kBlue{0, 0, 255};

// Blue has no character here, so a picture with blue in it needs a legend of its own.
std::string Legend(const Surface& surface) { return Picture(surface, {{'.', kWhite}, {'#', kRed}, {'g', kGray}}); }

TEST(DeviceContext, PenOfWidthWPaintsItsSquareAroundEveryPixel) {
  // A horizontal line from x 5 to 9 (9 itself not painted) at y 5.
  for (int width = 1; width <= 5; ++width) {
    SCOPED_TRACE(width);
    Surface surface(16, 12, kWhite);
    DeviceContext dc(surface, TestFont());
    dc.SelectPen({PenStyle::Solid, width, kRed});
    dc.MoveTo(5, 5);
    dc.LineTo(9, 5);
    // The path covers x 5 to 8, and the pen reaches (width - 1) / 2 pixels left and up and width /
    // 2 right and down. Width 4 gives 1 and 2, so columns 4 to 10 and rows 4 to 7 are red; the
    // final + 1 makes the right and bottom exclusive.
    const Rect expected{5 - (width - 1) / 2, 5 - (width - 1) / 2, 8 + width / 2 + 1, 5 + width / 2 + 1};
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        ASSERT_EQ(surface.At(x, y) == kRed, expected.Contains(x, y)) << x << "," << y;
      }
    }
  }
}

TEST(DeviceContext, StraightLinesAndOutlinesPaintTheSquaresOfTheirPixels) {
  // Lines along an axis, in each direction, and outlines, partly outside the clip: every painted
  // pixel lies in the square of a path pixel, and every square's pixel inside the clip is painted.
  struct Line {
    Point from, to;
  };
  // The lines run right, left, down and up, and the last one starts and ends outside the clip.
  const Line lines[] = {
      {{3, 6}, {17, 6}}, {{17, 9}, {3, 9}}, {{6, 2}, {6, 16}}, {{12, 16}, {12, 1}}, {{0, 13}, {19, 13}}};
  const Rect clip{2, 3, 18, 15};
  for (int width = 1; width <= 5; ++width) {
    SCOPED_TRACE(width);
    // An even width cannot be centred and reaches one pixel farther right and down: width 2 gives
    // low 0 and high 1.
    const int low = (width - 1) / 2;
    const int high = width / 2;
    Surface surface(20, 18, kWhite);
    DeviceContext dc(surface, TestFont(), nullptr, clip);
    dc.SelectPen({PenStyle::Solid, width, kRed});
    std::vector<Point> path;
    dc.SelectBrush({kWhite});
    dc.Rectangle(4, 4, 15, 12);  // first: its white fill would cover the lines
    // The outline of (4, 4, 15, 12) runs along columns 4 and 14 and rows 4 and 11, as 15 and 12
    // are exclusive.
    for (int x = 4; x <= 14; ++x) path.insert(path.end(), {{x, 4}, {x, 11}});
    for (int y = 4; y <= 11; ++y) path.insert(path.end(), {{4, y}, {14, y}});
    for (const Line& line : lines) {
      dc.MoveTo(line.from.x, line.from.y);
      dc.LineTo(line.to.x, line.to.y);
      const int sx = line.to.x > line.from.x ? 1 : line.to.x < line.from.x ? -1 : 0;
      const int sy = line.to.y > line.from.y ? 1 : line.to.y < line.from.y ? -1 : 0;
      // Stops before the end point, which the line leaves unpainted. The walk meets that point
      // because the lines follow an axis; at a slope other than 45 degrees it would step past and
      // never end.
      for (Point p = line.from; p != line.to; p = {p.x + sx, p.y + sy}) path.push_back(p);
    }
    for (int y = 0; y < surface.Height(); ++y) {
      for (int x = 0; x < surface.Width(); ++x) {
        bool covered = false;
        for (const Point& p : path) covered |= x >= p.x - low && x <= p.x + high && y >= p.y - low && y <= p.y + high;
        // Comparing the two conditions for equality catches a missing red pixel as well as a
        // surplus one.
        ASSERT_EQ(surface.At(x, y) == kRed, covered && clip.Contains(x, y)) << x << "," << y;
      }
    }
  }
}

// The pattern counts the pixels of the solid line too. That line paints x 1 to 3, so the dotted
// one begins at step 3, an odd one, and x 4 shows the gray background. A MoveTo between the two
// lines would take away what is tested here.
TEST(DeviceContext, DottedPatternRunsOnAfterASolidLine) {
  Surface surface(12, 3, kWhite);
  DeviceContext dc(surface, TestFont());
  dc.SetBkColor(kGray);
  dc.SelectPen({PenStyle::Solid, 1, kRed});
  dc.MoveTo(1, 1);
  dc.LineTo(4, 1);  // three pixels
  dc.SelectPen({PenStyle::Dot, 1, kRed});
  dc.LineTo(11, 1);
  EXPECT_EQ(Legend(surface),
            "............\n"
            ".###g#g#g#g.\n"
            "............\n");
}

TEST(DeviceContext, LineToLeavesItsEndPointForTheNextLine) {
  Surface surface(8, 5, kWhite);
  DeviceContext dc(surface, TestFont());
  dc.SelectPen({PenStyle::Solid, 1, kRed});
  dc.MoveTo(1, 1);
  dc.LineTo(6, 3);
  // The line spends two pixels on row 1, two on row 2 and one on row 3; (6, 3) stays white
  // although the position moves there.
  EXPECT_EQ(Legend(surface),
            "........\n"
            ".##.....\n"
            "...##...\n"
            ".....#..\n"
            "........\n");
  EXPECT_EQ(dc.CurrentPosition(), (Point{6, 3}));
  dc.LineTo(6, 1);  // the next line starts on the old end point
  // Going up, the second line paints (6, 3) and (6, 2) and in turn leaves its own end, (6, 1).
  EXPECT_EQ(Legend(surface),
            "........\n"
            ".##.....\n"
            "...##.#.\n"
            ".....##.\n"
            "........\n");
}

TEST(DeviceContext, DottedPenAlternatesPenAndTextBackground) {
  Surface surface(12, 4, kWhite);
  DeviceContext dc(surface, TestFont());
  dc.SetBkColor(kGray);
  dc.SelectPen({PenStyle::Dot, 1, kRed});
  dc.MoveTo(1, 1);
  dc.LineTo(11, 1);
  dc.MoveTo(10, 3);
  dc.LineTo(0, 3);  // leftward: the pattern starts at the start point
  // Both lines are ten pixels long. Counted from the start of the line, even steps take the pen's
  // colour and odd ones the background, so red stands at x 1 in the upper line and at x 10 in the
  // lower.
  EXPECT_EQ(Legend(surface),
            "............\n"
            ".#g#g#g#g#g.\n"
            "............\n"
            ".g#g#g#g#g#.\n");
}

TEST(DeviceContext, RectangleFillsWithTheBrushAndStrokesItsLastRowAndColumn) {
  Surface surface(10, 8, kWhite);
  DeviceContext dc(surface, TestFont());
  dc.SelectPen({PenStyle::Solid, 1, kRed});
  dc.SelectBrush({kGray});
  dc.Rectangle(2, 1, 8, 6);
  // The outline takes columns 2 and 7 and rows 1 and 5, which leaves four by three pixels to the
  // brush.
  EXPECT_EQ(Legend(surface),
            "..........\n"
            "..######..\n"
            "..#gggg#..\n"
            "..#gggg#..\n"
            "..#gggg#..\n"
            "..######..\n"
            "..........\n"
            "..........\n");
  EXPECT_EQ(dc.CurrentPosition(), (Point{0, 0}));  // rectangles leave the position alone
}

TEST(DeviceContext, WidePenOutlineIsCentredOnTheEdges) {
  Surface surface(12, 10, kWhite);
  DeviceContext dc(surface, TestFont());
  dc.SelectPen({PenStyle::Solid, 3, kRed});
  dc.SelectBrush({kGray});
  // The edge pixels lie in columns 2 and 9 and rows 2 and 7. Three pixels wide, the pen covers one
  // more on either side, columns 1 to 3 and 8 to 10, and the brush stays visible in columns 4 to 7
  // of rows 4 and 5.
  dc.Rectangle(2, 2, 10, 8);
  EXPECT_EQ(Legend(surface),
            "............\n"
            ".##########.\n"
            ".##########.\n"
            ".##########.\n"
            ".###gggg###.\n"
            ".###gggg###.\n"
            ".##########.\n"
            ".##########.\n"
            ".##########.\n"
            "............\n");
}

// The pen's rule, pixel by pixel: the square around every pixel of the path, inside the clip.
void StampModel(Surface& surface, const Rect& clip, int x, int y, int width, Colour colour) {
  // At x 6 a width of 4 covers columns 5 to 8.
  for (int sy = y - (width - 1) / 2; sy <= y + width / 2; ++sy) {
    for (int sx = x - (width - 1) / 2; sx <= x + width / 2; ++sx) {
      // The clip may be larger than the surface and a path may leave it, so both bounds are
      // applied before a pixel is set.
      if (clip.Intersect(surface.Bounds()).Contains(sx, sy)) surface.Set(sx, sy, colour);
    }
  }
}

TEST(DeviceContext, RowsColumnsAndOutlinesOfSolidPensFollowTheRuleOfTheSquares) {
  struct Line {
    int x1, y1, x2, y2;
  };
  // Besides lines in the four directions there is one that crosses the whole surface from outside
  // and one of a single pixel.
  const Line lines[] = {{3, 5, 17, 5}, {17, 9, 2, 9}, {6, 1, 6, 12}, {11, 13, 11, 0}, {-4, 7, 30, 7}, {9, 9, 9, 10}};
  // The first clip is larger than the surface and cuts nothing; the second cuts into the lines and
  // boxes.
  const Rect clips[] = {{0, 0, 100, 100}, {4, 3, 15, 11}};
  for (const Rect& clip : clips) {
    for (int width = 1; width <= 5; ++width) {
      for (const Line& line : lines) {
        SCOPED_TRACE(::testing::Message() << "width " << width << ", line from " << line.x1 << "," << line.y1
                                          << ", clip left " << clip.left);
        Surface drawn(20, 14, kWhite);
        DeviceContext dc(drawn, TestFont(), nullptr, clip);
        dc.SelectPen({PenStyle::Solid, width, kRed});
        dc.MoveTo(line.x1, line.y1);
        dc.LineTo(line.x2, line.y2);
        Surface model(20, 14, kWhite);
        // One side of an axis-parallel line is 0, so the larger one is its length. Counting i
        // below it leaves out the end point.
        const int steps = std::max(std::abs(line.x2 - line.x1), std::abs(line.y2 - line.y1));
        for (int i = 0; i < steps; ++i) {
          // The comparisons count as 0 or 1 and give the direction: from 17 to 2, x is 17 - i and
          // ends at 3.
          const int x = line.x1 + i * (line.x2 > line.x1) - i * (line.x2 < line.x1);
          const int y = line.y1 + i * (line.y2 > line.y1) - i * (line.y2 < line.y1);
          StampModel(model, clip, x, y, width, kRed);
        }
        EXPECT_EQ(Legend(drawn), Legend(model));
      }
      // Three of the boxes are one pixel wide, high or both, so they consist of edge alone and the
      // brush must not show.
      for (const Rect& box : {Rect{3, 2, 15, 12}, Rect{8, 4, 9, 9}, Rect{2, 6, 16, 7}, Rect{9, 9, 10, 10}}) {
        SCOPED_TRACE(::testing::Message() << "width " << width << ", box at " << box.left << "," << box.top);
        Surface drawn(20, 14, kWhite);
        DeviceContext dc(drawn, TestFont(), nullptr, clip);
        dc.SelectPen({PenStyle::Solid, width, kRed});
        dc.SelectBrush({kGray});
        dc.Rectangle(box.left, box.top, box.right, box.bottom);
        Surface model(20, 14, kWhite);
        for (int y = box.top; y < box.bottom; ++y) {
          for (int x = box.left; x < box.right; ++x) {
            if (clip.Contains(x, y)) model.Set(x, y, kGray);
          }
        }
        // The outline needs a pass of its own after the fill. With width 3 the stamp at a corner
        // also covers its inner neighbour, which a fill in the same pass would turn gray again.
        for (int y = box.top; y < box.bottom; ++y) {
          for (int x = box.left; x < box.right; ++x) {
            const bool edge = x == box.left || x == box.right - 1 || y == box.top || y == box.bottom - 1;
            if (edge) StampModel(model, clip, x, y, width, kRed);
          }
        }
        EXPECT_EQ(Legend(drawn), Legend(model));
      }
    }
  }
}

TEST(DeviceContext, OpaqueTextPaintsWholeCellsOnly) {
  const BitmapFont& font = TestFont();
  auto render = [&](std::string_view text) {
    Surface surface(80, 20, kWhite);
    DeviceContext dc(surface, font);
    dc.SetBkColor(kGray);
    dc.SetTextColor(kBlue);
    dc.TextOut(3, 2, text, static_cast<int>(text.size()));
    return surface;
  };
  const Surface longer = render("88888");
  const Surface shorter = render("11");
  // Works on a copy, so that the untouched long text remains for comparison.
  Surface overdrawn = longer;
  {
    DeviceContext dc(overdrawn, font);
    dc.SetBkColor(kGray);
    dc.SetTextColor(kBlue);
    dc.TextOut(3, 2, "11", 2);
  }
  // The first column to the right of the cells of "11"; from here on the older text must have
  // survived.
  const int split = 3 + font.TextWidth("11");
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 80; ++x) {
      // The cells of "11" show "11" alone; the rest still shows the tail of "88888".
      const Surface& expected = x < split ? shorter : longer;
      ASSERT_EQ(overdrawn.At(x, y), expected.At(x, y)) << x << "," << y;
    }
  }
  // The cells cover exactly advance x 16 pixels each.
  EXPECT_EQ(shorter.At(3, 2), kGray);
  // Text placed at y 2 fills rows 2 to 17, and row 18 is the first below it. The gray probes rely
  // on the glyph having no ink at these corners.
  EXPECT_EQ(shorter.At(3, 17), kGray);
  EXPECT_EQ(shorter.At(3, 18), kWhite);
  EXPECT_EQ(shorter.At(split - 1, 2), kGray);
  EXPECT_EQ(shorter.At(split, 2), kWhite);
  EXPECT_EQ(shorter.At(2, 2), kWhite);
}

// A count below the length cuts the text, and one above it stops at the text's end: 9 asked of
// "123" draws the same as 3.
TEST(DeviceContext, TextOutDrawsOnlyTheCountedCharacters) {
  Surface counted(80, 20, kWhite);
  Surface cut(80, 20, kWhite);
  DeviceContext(counted, TestFont()).TextOut(1, 1, "12345", 3);
  DeviceContext(cut, TestFont()).TextOut(1, 1, "123", 3);
  EXPECT_EQ(counted, cut);
  Surface tooMany(80, 20, kWhite);
  DeviceContext(tooMany, TestFont()).TextOut(1, 1, "123", 9);
  EXPECT_EQ(tooMany, cut);
}

TEST(DeviceContext, BitBltCopiesTheBitmapUnchangedAndClipsAtTheEdge) {
  Surface bitmap(3, 2, kWhite);
  bitmap.Set(0, 0, kRed);
  bitmap.Set(2, 1, kBlue);
  Surface surface(4, 3, kGray);
  DeviceContext dc(surface, TestFont());
  dc.BitBlt(2, 1, bitmap);    // the right column falls off the surface
  dc.BitBlt(-2, -1, bitmap);  // only the blue corner lands, at (0, 0)
  // White is copied like any other colour: (3, 1), (2, 2) and (3, 2) were gray before.
  EXPECT_EQ(Picture(surface, {{'.', kWhite}, {'#', kRed}, {'b', kBlue}, {'g', kGray}}),
            "bggg\n"
            "gg#.\n"
            "gg..\n");
}

TEST(DeviceContext, ClipRectangleLeavesEveryPixelOutsideUntouched) {
  Surface surface(60, 40, kWhite);
  // Gives every pixel a colour of its own, so that a stray write shows wherever it lands. The 7
  // keeps these colours apart from the red, gray and blue drawn below.
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x)
      surface.Set(x, y, Colour{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
  }
  const Surface before = surface;
  const Rect clip{10, 8, 30, 20};
  DeviceContext dc(surface, TestFont());
  dc.NarrowClip(Rect{0, 0, 100, 100});  // wider than the surface: no effect
  dc.NarrowClip(clip);
  dc.SelectPen({PenStyle::Solid, 5, kRed});
  dc.MoveTo(-5, 14);
  dc.LineTo(70, 14);
  dc.MoveTo(20, -3);
  dc.LineTo(20, 50);
  dc.SelectPen({PenStyle::Dot, 1, kBlue});
  dc.MoveTo(0, 0);
  dc.LineTo(59, 39);
  dc.SelectBrush({kGray});
  // The outline lies wholly outside the clip, so inside it just the fill can land.
  dc.Rectangle(5, 5, 50, 35);
  dc.TextOut(0, 10, "clipped text", 12);
  // Covers the whole surface and comes last, which leaves the inside of the clip entirely blue.
  dc.BitBlt(0, 0, Surface(60, 40, kBlue));
  // Without this the test would also pass if the clip let nothing through.
  bool changedInside = false;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (clip.Contains(x, y)) {
        changedInside |= surface.At(x, y) != before.At(x, y);
      } else {
        ASSERT_EQ(surface.At(x, y), before.At(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(changedInside);
  // Narrowing again cannot widen the clip.
  const Surface drawn = surface;
  dc.NarrowClip(surface.Bounds());
  dc.SelectPen({PenStyle::Solid, 1, kRed});
  dc.MoveTo(0, 0);
  dc.LineTo(2, 0);
  EXPECT_EQ(surface.At(0, 0), drawn.At(0, 0));
  // The clip becomes the overlap of the old and the new rectangle, columns 12 to 29 and rows 10 to
  // 19. The line would paint x 11 to 30, one pixel beyond on either side, and these two must keep
  // their colour.
  dc.NarrowClip(Rect{12, 10, 40, 40});
  dc.MoveTo(11, 10);
  dc.LineTo(31, 10);
  EXPECT_EQ(surface.At(11, 10), drawn.At(11, 10));
  EXPECT_EQ(surface.At(12, 10), kRed);
  EXPECT_EQ(surface.At(29, 10), kRed);
  EXPECT_EQ(surface.At(30, 10), drawn.At(30, 10));
}

TEST(ParseGlyphArt, ReadsTheArtAndRejectsMalformedArt) {
  const std::string art = testing::TestFontArt();
  const BitmapFont font = ParseGlyphArt(art, 13);
  // 'A' is 65, so the advance is 3 + 1 = 4.
  EXPECT_EQ(font.GlyphOf('A').advance, 3 + 'A' % 4);
  // Here 0 + 2 + 65 = 67 leaves 1 when divided by 3, so this pixel has no ink.
  EXPECT_EQ(font.GlyphOf('A').Ink(0, 2), (0 + 2 + 'A') % 3 == 0);
  EXPECT_EQ(font.GlyphOf('\t').advance, font.GlyphOf('?').advance);
  EXPECT_EQ(font.TextWidth("AB"), font.GlyphOf('A').advance + font.GlyphOf('B').advance);

  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string changed = art;
    // Changes the first match in a copy, so the faults do not add up. Text that is not in the art
    // makes replace throw std::out_of_range, which ends the test instead of passing unnoticed.
    changed.replace(changed.find(from), from.size(), to);
    return changed;
  };
  const std::string faulty[] = {
      replaced("'B'\n", "'C'\n"),                   // out of order
      replaced("'B'\n", "B\n"),                     // malformed header
      replaced("'B'\n", "'B'\n\n"),                 // blank line among the rows
      replaced("'B'\n", "'B'\n.x\n"),               // foreign character, uneven row
      art.substr(0, art.size() - 10),               // cut short
      art + "'~'\n",                                // trailing text
      replaced("'A'\n", "'A'\n...............\n"),  // wider than 14
  };
  // An exception of another type fails the check too, and the loop goes on to the remaining texts
  // after a failure.
  for (const std::string& text : faulty) EXPECT_THROW(ParseGlyphArt(text, 13), std::invalid_argument);
}

}  // namespace
}  // namespace tavimar::gdi
