// The Trend Graph, opened with "View Graph" from its calendar: the captions and dates of its
// span, the grid and the curve of the tested number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analyses/trend_curve.h"
#include "data/built_in_history.h"
#include "shell/palette.h"
#include "support/draw_records.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

constexpr ViewState kCalendar = ViewState::TrendGraphCalendar;
constexpr ViewState kGraph = ViewState::TrendGraph;

// Chooses the start draw on the calendar with its own buttons, then opens the graph.
void OpenFrom(testing::ProgramHarness& program, int selectedDraw, int testedNumber = 1) {
  program.Press(ViewState::MainWindow, 1007);
  // The calendar starts at draw 0, so that start needs no move, and there is no draw before it to
  // step from. For any other start the selection is put one draw short and button 1022 moves it
  // on, which lets the calendar itself make the final choice.
  if (selectedDraw > 0) {
    program.State().selection.selectedDraw = selectedDraw - 1;
    program.Press(kCalendar, 1022);
  }
  program.State().testedNumber = testedNumber;
  program.Press(kCalendar, 1020);
}

// The rightmost pixel of the curve: Red inside the border.
int RightmostRed(const gdi::Surface& surface) {
  // Columns are searched from the right, so the first hit is the answer, and -1 means no curve.
  // The limits leave out the Red border, which would otherwise match at once.
  for (int x = 634; x >= 3; --x) {
    for (int y = 40; y <= 390; ++y) {
      if (surface.At(x, y) == palette::Red) return x;
    }
  }
  return -1;
}

TEST(TrendGraph, CaptionsAndDatesOfItsSpan) {
  struct Case {
    int selectedDraw;
    std::string caption;
    std::string from;
    std::string to;
    int rightmostRed;  // the last point's x plus the pen's reach
  };
  // The span runs from the selected draw for at most 600 draws or up to the newest, index 871.
  // From 272 there are exactly 872 - 272 = 600, and from 273 only 599. From 271 there would be
  // 601, so the graph stops one draw early, on July 31.
  const Case cases[] = {
      {871, "1 Draw", "Friday August  1, 1997", "Friday  August  1, 1997", 9},
      {870, "2  Draws", "Thursday July 31, 1997", "Friday  August  1, 1997", 10},
      {0, "600  Draws", "Friday October  4, 1991", "Friday  April 12, 1996", 609},
      {272, "600  Draws", "Friday May 13, 1994", "Friday  August  1, 1997", 609},
      {271, "600  Draws", "Tuesday May 10, 1994", "Thursday  July 31, 1997", 609},
      {273, "599  Draws", "Tuesday May 17, 1994", "Friday  August  1, 1997", 608},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selectedDraw);
    testing::ProgramHarness program;
    OpenFrom(program, c.selectedDraw);
    ASSERT_EQ(program.State().viewState, kGraph);
    EXPECT_EQ(testing::TextAt(program, kGraph, 10, 5), testing::TextLine(10, 5, "Purple", c.caption));
    EXPECT_EQ(testing::TextAt(program, kGraph, 140, 5), testing::TextLine(140, 5, "Purple", c.from));
    EXPECT_EQ(testing::TextAt(program, kGraph, 140, 21), testing::TextLine(140, 21, "Purple", c.to));
    // Two neighbouring columns are accepted: for a single draw, whose point is at x 8, the curve
    // may end at 8 or 9.
    EXPECT_GE(RightmostRed(program.Surface(kGraph)), c.rightmostRed - 1);
    EXPECT_LE(RightmostRed(program.Surface(kGraph)), c.rightmostRed);
  }
}

TEST(TrendGraph, FixedTextsAndGrid) {
  testing::ProgramHarness program;
  OpenFrom(program, 0, 7);
  struct Shown {
    int x, y;
    std::string colour, text;
  };
  // A step of the scale is 18 pixels around the zero line at y 220, and a label stands 8 pixels
  // above its line: + 1 at 220 - 18 - 8 = 194, - 9 at 220 + 162 - 8 = 374.
  const Shown expected[] = {
      {94, 5, "Navy", "From:"},  {111, 21, "Navy", "To:"}, {486, 5, "Navy", "Tested Number:"},
      {610, 5, "Blue", " 7"},    {624, 212, "Blue", "0"},  {613, 194, "Blue", "+ 1"},
      {616, 230, "Blue", "- 1"}, {613, 50, "Blue", "+ 9"}, {616, 374, "Blue", "- 9"},
  };
  for (const Shown& shown : expected) {
    EXPECT_EQ(testing::TextAt(program, kGraph, shown.x, shown.y),
              testing::TextLine(shown.x, shown.y, shown.colour, shown.text));
  }
  const gdi::Surface& surface = program.Surface(kGraph);
  EXPECT_EQ(surface.At(300, 220), palette::Blue);  // the zero line
  EXPECT_EQ(surface.At(20, 220 - 18), palette::Yellow);
  EXPECT_EQ(surface.At(21, 220 - 18), palette::LightGray);  // dotted
  EXPECT_EQ(surface.At(20, 220 + 162), palette::Yellow);
  EXPECT_EQ(surface.At(0, 0), palette::Red);
}

TEST(TrendGraph, NumberButtonsRepaintForTheNextNumber) {
  testing::ProgramHarness program;
  OpenFrom(program, 871, 15);
  // With only draw 871 shown, the curve has one point, at y 221 for a number not drawn and y 213
  // for one drawn. The pixel at y 215 is near the second and well clear of the first, so its
  // colour tells them apart.
  EXPECT_EQ(program.Surface(kGraph).At(8, 215), palette::LightGray);  // 15 was not drawn: one step down
  program.Press(kGraph, 1016);
  EXPECT_EQ(testing::TextAt(program, kGraph, 610, 5), testing::TextLine(610, 5, "Blue", "16"));
  EXPECT_EQ(program.Surface(kGraph).At(8, 215), palette::Red);  // 16 was drawn: up to y 213
  program.Press(kGraph, 1015);
  EXPECT_EQ(testing::TextAt(program, kGraph, 610, 5), testing::TextLine(610, 5, "Blue", "15"));
  EXPECT_EQ(program.Surface(kGraph).At(8, 215), palette::LightGray);
}

// From 220 the curve moves down 1.1 for a draw without the number and up 6.6 for a draw with it,
// so one appearance in seven draws keeps it level. The running value keeps its fraction, and only
// the point drawn is cut to a whole pixel: 213.4 - 6.6 = 206.8 is drawn at 206.
TEST(TrendGraph, CurveStepsDownWithoutTheNumberAndUpWithIt) {
  const data::DrawStore store(data::BuiltInHistory());
  struct Case {
    int selectedDraw;
    int testedNumber;
    std::vector<gdi::Point> start;  // the curve's first points
  };
  // DrawIndex 0 is 7 11 17 22 34, 1 is 1 6 11 29 35, 871 is 6 16 18 22 29.
  const Case cases[] = {
      {871, 1, {{8, 221}}},
      {871, 16, {{8, 213}}},
      {0, 1, {{8, 221}, {9, 214}}},             // 221.1, then 214.5
      {0, 11, {{8, 213}, {9, 206}}},            // 213.4, then 206.8
      {0, 2, {{8, 221}, {9, 222}, {10, 223}}},  // 221.1, 222.2, 223.3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.selectedDraw << " " << c.testedNumber);
    const std::vector<gdi::Point> curve = TrendCurve(store, c.selectedDraw, 872, c.testedNumber);
    // This must hold before the next line, which would otherwise step past the end of a curve that
    // is too short.
    ASSERT_GE(curve.size(), c.start.size());
    EXPECT_EQ(std::vector<gdi::Point>(curve.begin(), curve.begin() + static_cast<long>(c.start.size())), c.start);
  }
  // One point per draw, one pixel apart, for at most 600 draws.
  const std::vector<gdi::Point> full = TrendCurve(store, 272, 872, 5);
  ASSERT_EQ(full.size(), 600u);
  EXPECT_EQ(full.front().x, 8);
  // The first point is at x 8, so the 600th is at 8 + 599 = 607.
  EXPECT_EQ(full.back().x, 607);
  EXPECT_EQ(TrendCurve(store, 0, 872, 5).size(), 600u);
  // 872 - 300 leaves 572 draws, fewer than the limit.
  EXPECT_EQ(TrendCurve(store, 300, 872, 5).size(), 572u);
}

TEST(TrendGraph, ItsSpanFollowsDrawCount) {
  data::DrawStore store(data::BuiltInHistory());
  // Slot 209 is the open slot, so this adds a draw at index 872 and brings the count to 873.
  ASSERT_EQ(store.Commit(209, testing::Numbers(3, 9, 12, 27, 33)), data::CommitResult::Committed);
  testing::ProgramHarness program(std::move(store));
  program.Press(ViewState::MainWindow, 1007);
  program.Press(kCalendar, 1026);
  program.Press(kCalendar, 1020);
  EXPECT_EQ(testing::TextAt(program, kGraph, 10, 5), testing::TextLine(10, 5, "Purple", "1 Draw"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 140, 21), testing::TextLine(140, 21, "Purple", "Monday  August  4, 1997"));
  program.Press(kGraph, 1017);
  // Button 1022 moves the selection on to 273. With 873 draws that start gives 873 - 273 = 600,
  // where the 872 draws of the earlier test gave 599, so both the caption and the end date depend
  // on the new count.
  program.State().selection.selectedDraw = 272;
  program.Press(kCalendar, 1022);
  program.Press(kCalendar, 1020);
  EXPECT_EQ(testing::TextAt(program, kGraph, 10, 5), testing::TextLine(10, 5, "Purple", "600  Draws"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 140, 21), testing::TextLine(140, 21, "Purple", "Monday  August  4, 1997"));
}

}  // namespace
}  // namespace tavimar::analyses
