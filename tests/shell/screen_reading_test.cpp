#include "shell/screen_reading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "shell/palette.h"
#include "shell/primitives.h"
#include "support/logged_surface.h"
#include "support/test_font.h"

namespace tavimar::shell {
namespace {

// A toggle over the start of "17", a choice over the end of "Friday", a bar over the start of
// "42": of the texts only "17" is a cell's own.
TEST(ScreenReading, LabelsAreTheVisibleTextsLessThoseStartingInAPressableCell) {
  testing::LoggedSurface drawn;
  drawn.dc.SetTextColor(palette::Navy);
  drawn.dc.TextOut(300, 40, "42", 2);
  drawn.dc.TextOut(100, 60, "17", 2);
  drawn.dc.TextOut(20, 60, "Friday", 6);
  drawn.dc.TextOut(50, 10, "title", 5);
  using Kind = ScreenCell::Kind;
  const std::vector<ScreenCell> cells = {
      {Kind::Toggle, 17, "17", {98, 58, 120, 80}, true},
      {Kind::Choice, 4, "Friday", {30, 58, 60, 80}, false},
      {Kind::Bar, 42, "number 42", {299, 39, 302, 80}, false},
  };
  std::vector<std::string> labels;
  for (const TextLog::Entry& label : LabelsOf(drawn.log, cells)) {
    labels.push_back(label.text);
    // The extents are the text's glyph cells, 16 pixels high from where it starts.
    EXPECT_EQ(label.extents.left, label.start.x);
    EXPECT_EQ(label.extents.top, label.start.y);
    EXPECT_EQ(label.extents.bottom - label.extents.top, 16);
    int width = 0;
    for (const char c : label.text) width += testing::TestFont().GlyphOf(c).advance;
    EXPECT_EQ(label.extents.right - label.extents.left, width) << label.text;
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"title", "42", "Friday"}));
}

// The rectangle a FrameBox paints is the one FrameBoxExtents gives, for thin and wide pens alike.
TEST(FrameBoxExtents, AreThePixelsTheFramePaints) {
  for (const int width : {1, 2, 3, 4, 5}) {
    SCOPED_TRACE(width);
    gdi::Surface surface(40, 40, palette::LightGray);
    gdi::DeviceContext dc(surface, testing::TestFont());
    FrameBox(dc, 10, 12, 25, 30, width, palette::Red);
    gdi::Rect painted{40, 40, 0, 0};
    for (int y = 0; y < 40; ++y) {
      for (int x = 0; x < 40; ++x) {
        if (surface.At(x, y) != palette::Red) continue;
        painted = {std::min(painted.left, x), std::min(painted.top, y), std::max(painted.right, x + 1),
                   std::max(painted.bottom, y + 1)};
      }
    }
    EXPECT_EQ(painted, FrameBoxExtents(10, 12, 25, 30, width));
  }
}

}  // namespace
}  // namespace tavimar::shell
