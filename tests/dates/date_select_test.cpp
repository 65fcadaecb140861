// The three date-selection screens: what they open on, the calendar of the selected draw with its
// day framed in Red, the date line and the draw's numbers, and the redraw in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dates/calendar_screens.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "support/draw_records.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::dates {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

// The colour of the frame around the cell in row r, column c of the month grid (its left edge).
gdi::Colour CellFrame(testing::ProgramHarness& program, ViewState calendar, int r, int c) {
  // Samples one pixel per cell, 4 pixels left of where the day's text starts and 7 below its top,
  // so row 1, column 6 is read at (224, 103). The other three sides of the frame are not looked
  // at.
  return program.Surface(calendar).At(40 * c - 16, 36 * r + 67);
}

TEST(DateSelect, EachScreenOpensOnItsOwnSelectionEveryTime) {
  struct Case {
    ViewState calendar;
    int selectedDraw;
    int selectableDraws;
    int recentSlot;
    std::string dateLine;
  };
  // The chart and the graph select by draw index and leave recentSlot at 0. The data-entry
  // calendar selects by slot and leaves selectableDraws at 0; its slot 208 stands for draw 871,
  // the last of 872 counted from 0.
  const Case cases[] = {
      {kChart, 871, 872, 0, "                  Friday August  1, 1997"},
      {kGraph, 0, 872, 0, "                 Friday October  4, 1991"},
      {kEntry, 871, 0, 208, "                  Friday August  1, 1997"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Number(c.calendar));
    testing::ProgramHarness program;
    // Both visits share one harness, so the second would reveal a selection left over from the
    // first.
    for (int visit = 0; visit < 2; ++visit) {
      OpenCalendar(program, c.calendar);
      EXPECT_EQ(program.State().selection.selectedDraw, c.selectedDraw);
      EXPECT_EQ(program.State().selection.selectableDraws, c.selectableDraws);
      EXPECT_EQ(program.State().selection.recentSlot, c.recentSlot);
      // The date is right-aligned: the October line is one character longer than the August one
      // and starts with one space fewer.
      EXPECT_EQ(testing::TextAt(program, c.calendar, 320, 96), testing::TextLine(320, 96, "Yellow", c.dateLine));
      // A choice made on this visit is not kept for the next.
      program.Press(c.calendar, 1021);
      program.Press(c.calendar, 1023);
      // 1013 leaves the calendar, so that the next visit can open it from the main window again.
      program.Press(c.calendar, 1013);
    }
  }
}

TEST(DateSelect, TheCalendarShowsTheMonthOfTheSelectedDrawWithItsDayFramedInRed) {
  struct Case {
    ViewState calendar;
    int selectedDraw;  // set before a step that stays where it is
    int step;
    std::string heading;
    int row, column;  // of the selected day
    std::string day;
  };
  // 1021 and 1022 step one draw back and forward, and 1025 goes to the first draw. A step back
  // from draw 0 stays on 0. In the grid, February 1, 1996 is a Thursday, so four blanks come
  // before it; the 29th is then cell 32 counted from 0, which is row 32 / 7 + 1 = 5, column 32 % 7
  // + 1 = 5.
  const Case cases[] = {
      {kChart, 0, 1021, "         October  1991         ", 1, 6, "  4 "},
      {kGraph, 574, 1025, "         October  1991         ", 1, 6, "  4 "},
      {kChart, 574, 1022, "          March  1996          ", 1, 6, "  1 "},  // 575, the day after February 29
      {kGraph, 573, 1022, "        February  1996        ", 5, 5, " 29 "},
      {kChart, 870, 1022, "         August  1997         ", 1, 6, "  1 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    testing::ProgramHarness program;
    OpenCalendar(program, c.calendar);
    // Writing the selection draws nothing by itself; the press that follows moves from this draw
    // and redraws the calendar.
    program.State().selection.selectedDraw = c.selectedDraw;
    program.Press(c.calendar, c.step);
    EXPECT_EQ(testing::TextAt(program, c.calendar, 82, 24), testing::TextLine(82, 24, "Black", c.heading));
    // The day's text starts at (228, 96) for row 1, column 6 and at (188, 240) for row 5, column
    // 5.
    const int x = 40 * c.column - 12;
    const int y = 36 * c.row + 60;
    EXPECT_EQ(testing::TextAt(program, c.calendar, x, y), testing::TextLine(x, y, "Black", c.day));
    // Looks at all 42 cells, blank ones included, so a frame left on the day selected at opening
    // also fails. The February case needs this: the graph opens with row 1, column 6 framed and
    // must end with only row 5, column 5.
    for (int r = 1; r <= 6; ++r) {
      for (int col = 1; col <= 7; ++col) {
        const bool selected = r == c.row && col == c.column;
        EXPECT_EQ(CellFrame(program, c.calendar, r, col), selected ? palette::Red : palette::LightGray)
            << "row " << r << " column " << col;
      }
    }
  }
}

TEST(DateSelect, OctoberNineteenNinetyOneStartsOnTuesday) {
  testing::ProgramHarness program;
  OpenCalendar(program, kGraph);
  EXPECT_EQ(testing::TextAt(program, kGraph, 108, 96), testing::TextLine(108, 96, "Black", "  1 "));  // row 1, column 3
  // Two blanks come before the 1st, so the 31st is cell 32 counted from 0: row 5, column 5.
  EXPECT_EQ(testing::TextAt(program, kGraph, 188, 240), testing::TextLine(188, 240, "Black", " 31 "));
  // Before the 1st and after the 31st the cells are blank.
  for (const auto& [x, y] : {std::pair{28, 96}, {68, 96}, {228, 240}, {28, 276}}) {
    // TextAt answers with this sentence when no text starts at the point. The four points are
    // columns 1 and 2 of row 1, column 6 of row 5 and column 1 of row 6, the nearest blanks on
    // either side of the month.
    EXPECT_EQ(testing::TextAt(program, kGraph, x, y), "nothing at " + std::to_string(x) + " " + std::to_string(y));
  }
}

TEST(DateSelect, NumbersAreShownInStoredOrder) {
  testing::ProgramHarness program;
  OpenCalendar(program, kChart);
  program.State().selection.selectedDraw = 104;
  // 1024 moves eight draws forward, from 104 to 112. That draw's numbers are not in ascending
  // order, so a display that sorted them would fail below.
  program.Press(kChart, 1024);
  EXPECT_EQ(program.State().selection.selectedDraw, 112);
  EXPECT_EQ(NumbersShown(program, kChart), NumberLines({" 21 ", " 14 ", "  7 ", " 20 ", " 24 "}));
  EXPECT_EQ(testing::TextAt(program, kChart, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                 Friday October 30, 1992"));
}

TEST(DateSelect, TheDataEntryCalendarReachesTheNextDrawWithItsZeros) {
  testing::ProgramHarness program;
  OpenCalendar(program, kEntry);
  EXPECT_EQ(NumbersShown(program, kEntry), NumberLines({"  6 ", " 16 ", " 18 ", " 22 ", " 29 "}));
  // One step past slot 208 reaches slot 209, the draw still to be entered. Its index, 872, equals
  // the number of stored draws, so it has a date but only zeros for numbers.
  program.Press(kEntry, 1022);
  EXPECT_EQ(program.State().selection.recentSlot, 209);
  EXPECT_EQ(program.State().selection.selectedDraw, 872);
  EXPECT_EQ(testing::TextAt(program, kEntry, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                  Monday August  4, 1997"));
  EXPECT_EQ(NumbersShown(program, kEntry), NumberLines({"  0 ", "  0 ", "  0 ", "  0 ", "  0 "}));
  // August 1997 starts on a Friday, after five blanks, so Monday the 4th is cell 8 counted from 0:
  // row 2, column 2.
  EXPECT_EQ(CellFrame(program, kEntry, 2, 2), palette::Red);
  EXPECT_EQ(CellFrame(program, kEntry, 1, 6), palette::LightGray);

  // Slot 1 is the oldest draw in RecentDraws.
  program.State().selection.recentSlot = 9;
  // 1023 moves eight back, from slot 9 to slot 1. With 872 draws stored, a slot's draw index is
  // the slot plus 663, which gives 664.
  program.Press(kEntry, 1023);
  EXPECT_EQ(program.State().selection.selectedDraw, 664);
  EXPECT_EQ(testing::TextAt(program, kEntry, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                  Monday August  5, 1996"));
  EXPECT_EQ(NumbersShown(program, kEntry), NumberLines({"  2 ", "  7 ", " 16 ", " 29 ", " 31 "}));
}

TEST(DateSelect, UnderEnterNewDataTheCalendarRepaintsTheOpenSlot) {
  testing::ProgramHarness program;
  OpenCalendar(program, kEntry);
  program.Press(kEntry, 1022);
  // 1020 opens Enter New Data on top of the calendar, which stays open underneath and can still be
  // painted.
  program.Press(kEntry, 1020);
  ASSERT_EQ(program.State().viewState, ViewState::EnterNewData);
  program.Window(kEntry).InvalidateAll();
  program.Press(ViewState::EnterNewData, 0);  // an event with no effect, which ends with the paint
  EXPECT_EQ(NumbersShown(program, kEntry), NumberLines({"  0 ", "  0 ", "  0 ", "  0 ", "  0 "}));
  EXPECT_EQ(testing::TextAt(program, kEntry, 405, 265), testing::TextLine(405, 265, "Navy", "Please use Calendar"));
  // The repaint of the calendar must leave the shared date on slot 209, the draw being entered,
  // and not fall back to the last stored one.
  EXPECT_EQ(program.State().dateText, "Monday August  4, 1997");
}

TEST(DateSelect, TheRedrawSetsTheSharedDateTexts) {
  struct Case {
    ViewState calendar;
    int step;
    std::string dateText;
    std::string dateCountText;
  };
  // The count is the draw's index plus one, with "Draw" in the singular for 1. The date is padded
  // to 30 characters, so the bracket starts in the same column whatever the date's length.
  const Case cases[] = {
      {kChart, 1025, "Friday October  4, 1991", "Friday October  4, 1991       (1 Draw)"},
      {kGraph, 1022, "Tuesday October  8, 1991", "Tuesday October  8, 1991      (2 Draws)"},
      {kChart, 1026, "Friday August  1, 1997", "Friday August  1, 1997        (872 Draws)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dateText);
    testing::ProgramHarness program;
    OpenCalendar(program, c.calendar);
    program.Press(c.calendar, c.step);
    EXPECT_EQ(program.State().dateText, c.dateText);
    EXPECT_EQ(program.State().dateCountText, c.dateCountText);
  }
}

TEST(DateSelect, AStepRedrawsOnlyTheCalendar) {
  testing::ProgramHarness program;
  OpenCalendar(program, kChart);
  {
    // A mark on the border, which a full paint would draw over.
    gdi::DeviceContext dc = program.Window(kChart).OpenDC();
    // The block ends here so that the device context is gone before the press draws on the same
    // window.
    shell::FillBox(dc, 0, 0, 4, 4, 1, palette::Blue);
  }
  program.Press(kChart, 1021);
  EXPECT_EQ(program.Surface(kChart).At(0, 0), palette::Blue);
  EXPECT_EQ(testing::TextAt(program, kChart, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                  Thursday July 31, 1997"));
  // The step also changes the month: in July 1997 this cell holds the 4th, so its frame must go
  // although the cell still has a day in it.
  EXPECT_EQ(CellFrame(program, kChart, 1, 6), palette::LightGray);  // August 1 no longer selected
  EXPECT_EQ(CellFrame(program, kChart, 5, 5), palette::Red);        // July 31, a Thursday
}

TEST(DateSelect, TheFrameAroundTheCalendarAndTheNumbers) {
  testing::ProgramHarness program;
  OpenCalendar(program, kGraph);
  const gdi::Surface& surface = program.Surface(kGraph);
  EXPECT_EQ(surface.At(0, 200), palette::Red);
  EXPECT_EQ(surface.At(5, 200), palette::Magenta);    // left panel
  EXPECT_EQ(surface.At(313, 200), palette::Magenta);  // between the panels
  EXPECT_EQ(surface.At(20, 200), palette::Blue);      // the calendar's left edge
  EXPECT_EQ(surface.At(60, 60), palette::Blue);       // between Sunday and Monday
  EXPECT_EQ(surface.At(60, 30), palette::LightGray);  // the heading row has no columns
  EXPECT_EQ(surface.At(150, 302), palette::Blue);     // the bottom line
  // Each sample lies 6 pixels left of the number's text and 8 below its top: x runs from 345 for
  // the first box to 565 for the fifth.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(surface.At(55 * k + 290, 176), palette::Magenta) << k;
  EXPECT_EQ(testing::TextAt(program, kGraph, 32, 60), testing::TextLine(32, 60, "Yellow", "Su"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 272, 60), testing::TextLine(272, 60, "Yellow", "Sa"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 395, 265), testing::TextLine(395, 265, "Navy", "Use Calendar to Select"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 393, 285),
            testing::TextLine(393, 285, "Navy", "Start-Date for the Graph"));
  EXPECT_EQ(testing::TextAt(program, kGraph, 411, 45), testing::TextLine(411, 45, "Navy", "Velmora 'Tavimar 5'"));
}

TEST(DateSelect, TheNewestDrawFollowsDrawCount) {
  data::DrawStore store(data::BuiltInHistory());
  // Slot 209 is the next draw, so this commit appends index 872 and raises the count to 873. It
  // comes before the store is moved into the harness, so the program starts with the longer
  // history.
  ASSERT_EQ(store.Commit(209, testing::Numbers(3, 9, 12, 27, 33)), data::CommitResult::Committed);
  testing::ProgramHarness program(std::move(store));

  OpenCalendar(program, kChart);
  EXPECT_EQ(program.State().selection.selectedDraw, 872);
  EXPECT_EQ(program.State().selection.selectableDraws, 873);
  EXPECT_EQ(testing::TextAt(program, kChart, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                  Monday August  4, 1997"));
  EXPECT_EQ(NumbersShown(program, kChart), NumberLines({"  3 ", "  9 ", " 12 ", " 27 ", " 33 "}));
  // The selection is already on the newest draw, so a step forward stays there and the count text
  // still says 873.
  program.Press(kChart, 1022);
  EXPECT_EQ(program.State().selection.selectedDraw, 872);
  EXPECT_EQ(program.State().dateCountText, "Monday August  4, 1997        (873 Draws)");
  program.Press(kChart, 1013);

  OpenCalendar(program, kGraph);
  program.Press(kGraph, 1026);
  EXPECT_EQ(program.State().selection.selectedDraw, 872);
  program.Press(kGraph, 1013);

  OpenCalendar(program, kEntry);
  EXPECT_EQ(program.State().selection.selectedDraw, 872);
  // With one more draw stored, each slot stands for an index one higher: 208 is now draw 872 and
  // 209 is draw 873, the new next one.
  program.Press(kEntry, 1022);
  EXPECT_EQ(program.State().selection.selectedDraw, 873);
  EXPECT_EQ(testing::TextAt(program, kEntry, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                 Tuesday August  5, 1997"));
  program.State().selection.recentSlot = 3;
  // Eight back from slot 3 would fall below the first slot, so the step stops at slot 1, which is
  // now draw 1 + 664 = 665.
  program.Press(kEntry, 1023);
  EXPECT_EQ(program.State().selection.selectedDraw, 665);
}

}  // namespace
}  // namespace tavimar::dates
