// The navigation of the three date-selection screens: every control at both ends of each
// screen's range, each step followed by the calendar's redraw; the keys that press the controls,
// and the days of the month grid that pick their draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "dates/calendar_page.h"
#include "dates/calendar_screens.h"
#include "shell/command_ids.h"
#include "shell/keys.h"
#include "shell/palette.h"
#include "shell/screen_reading.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::dates {
namespace {

using shell::Key;
using shell::ViewState;

enum class Input { Button, Menu };

struct Case {
  ViewState calendar;
  int from;  // SelectedDraw on the chart and graph calendars, RecentSlot on the data-entry one
  Input input;
  int id;
  int to;
};

// The date line at the top of the right panel, for a selected DrawIndex.
std::string DateLineOf(int drawIndex) {
  const std::string date = data::DateText(data::DrawDateOf(drawIndex));
  return testing::TextLine(320, 96, "Yellow", data::DateLine(date));
}

TEST(CalendarNavigation, EveryControlStopsAtTheEndsOfItsScreen) {
  const Case cases[] = {
      // The chart and graph calendars select 0..871.
      {kChart, 871, Input::Button, 1022, 871},
      {kChart, 870, Input::Button, 1022, 871},
      {kChart, 871, Input::Button, 1024, 871},
      {kChart, 863, Input::Button, 1024, 871},
      {kChart, 864, Input::Button, 1024, 871},
      {kChart, 862, Input::Button, 1024, 870},
      {kChart, 871, Input::Button, 1025, 0},
      {kChart, 5, Input::Button, 1026, 871},
      {kChart, 1, Input::Button, 1021, 0},
      {kChart, 0, Input::Button, 1021, 0},
      {kChart, 9, Input::Button, 1023, 1},
      {kChart, 8, Input::Button, 1023, 0},
      {kChart, 7, Input::Button, 1023, 0},
      {kChart, 871, Input::Menu, 401, 871},
      {kChart, 771, Input::Menu, 401, 871},
      {kChart, 772, Input::Menu, 401, 871},
      {kChart, 770, Input::Menu, 401, 870},
      {kChart, 671, Input::Menu, 402, 871},
      {kChart, 670, Input::Menu, 402, 870},
      {kChart, 371, Input::Menu, 403, 871},
      {kChart, 370, Input::Menu, 403, 870},
      {kChart, 0, Input::Menu, 404, 871},
      {kChart, 100, Input::Menu, 301, 0},
      {kChart, 99, Input::Menu, 301, 0},
      {kChart, 101, Input::Menu, 301, 1},
      {kChart, 201, Input::Menu, 302, 1},
      {kChart, 199, Input::Menu, 302, 0},
      {kChart, 501, Input::Menu, 303, 1},
      {kChart, 499, Input::Menu, 303, 0},
      {kChart, 871, Input::Menu, 304, 0},
      {kGraph, 0, Input::Button, 1021, 0},
      {kGraph, 0, Input::Button, 1023, 0},
      {kGraph, 0, Input::Button, 1022, 1},
      {kGraph, 0, Input::Button, 1024, 8},
      {kGraph, 0, Input::Button, 1026, 871},
      {kGraph, 871, Input::Button, 1025, 0},
      {kGraph, 871, Input::Button, 1022, 871},
      {kGraph, 866, Input::Button, 1024, 871},
      {kGraph, 0, Input::Menu, 301, 0},
      {kGraph, 0, Input::Menu, 404, 871},
      {kGraph, 772, Input::Menu, 401, 871},
      {kGraph, 871, Input::Menu, 304, 0},
      {kGraph, 1000, Input::Menu, 304, 0},
      // The data-entry calendar selects slots 1..209: 664..871, then the next draw, 872.
      {kEntry, 208, Input::Button, 1022, 209},
      {kEntry, 209, Input::Button, 1022, 209},
      {kEntry, 201, Input::Button, 1024, 209},
      {kEntry, 205, Input::Button, 1024, 209},
      {kEntry, 200, Input::Button, 1024, 208},
      {kEntry, 209, Input::Button, 1026, 208},
      {kEntry, 1, Input::Button, 1026, 208},
      {kEntry, 2, Input::Button, 1021, 1},
      {kEntry, 1, Input::Button, 1021, 1},
      {kEntry, 9, Input::Button, 1023, 1},
      {kEntry, 8, Input::Button, 1023, 1},
      {kEntry, 10, Input::Button, 1023, 2},
      {kEntry, 209, Input::Button, 1023, 201},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << Number(c.calendar) << " from " << c.from << " id " << c.id);
    testing::ProgramHarness program;
    OpenCalendar(program, c.calendar);
    data::DrawSelection& selection = program.State().selection;
    if (c.calendar == kEntry) {
      selection.recentSlot = c.from;
      selection.selectedDraw = 663 + c.from;
    } else {
      selection.selectedDraw = c.from;
    }
    if (c.input == Input::Button) {
      program.Press(c.calendar, c.id);
    } else {
      program.Choose(c.calendar, c.id);
    }
    if (c.calendar == kEntry) {
      EXPECT_EQ(selection.recentSlot, c.to);
      EXPECT_EQ(selection.selectedDraw, 663 + c.to);
    } else {
      EXPECT_EQ(selection.selectedDraw, c.to);
      EXPECT_EQ(selection.selectableDraws, 872);
    }
    // Redrawn every time, also when a bound left the selection as it was.
    EXPECT_EQ(testing::TextAt(program, c.calendar, 320, 96), DateLineOf(selection.selectedDraw));
  }
}

TEST(CalendarNavigation, DoesNothingWhileTheSecondLevelScreenIsUp) {
  for (const ViewState calendar : {kChart, kEntry, kGraph}) {
    SCOPED_TRACE(Number(calendar));
    testing::ProgramHarness program;
    OpenCalendar(program, calendar);
    program.Press(calendar, 1021);
    program.Press(calendar, 1020);
    const data::DrawSelection before = program.State().selection;
    const std::string dateText = program.State().dateText;
    for (int id = 1021; id <= 1026; ++id) program.Press(calendar, id);
    for (int command : {301, 304, 401, 404}) program.Shell().SendToMainWindow(command);
    EXPECT_EQ(program.State().selection.selectedDraw, before.selectedDraw);
    EXPECT_EQ(program.State().selection.recentSlot, before.recentSlot);
    EXPECT_EQ(program.State().dateText, dateText);
  }
}

// Puts the calendar on `from`: SelectedDraw, or RecentSlot on the data-entry calendar.
void SelectOn(testing::ProgramHarness& program, ViewState calendar, int from) {
  data::DrawSelection& selection = program.State().selection;
  if (calendar == kEntry) {
    selection.recentSlot = from;
    selection.selectedDraw = program.State().store.DrawIndexOfSlot(from);
  } else {
    selection.selectedDraw = from;
  }
  program.Shell().SendToMainWindow(shell::kRedrawCalendarCommand);
}

TEST(CalendarNavigation, EachKeyDoesWhatItsButtonDoes) {
  const std::pair<Key, int> keys[] = {{Key::Left, 1021},     {Key::Right, 1022}, {Key::PageUp, 1023},
                                      {Key::PageDown, 1024}, {Key::Home, 1025},  {Key::End, 1026}};
  for (const ViewState calendar : {kChart, kEntry, kGraph}) {
    for (const auto& [key, button] : keys) {
      if (calendar == kEntry && button == 1025) continue;  // below: it has no "First Draw"
      const std::vector<int> starts =
          calendar == kEntry ? std::vector<int>{1, 5, 100, 204, 209} : std::vector<int>{0, 4, 400, 867, 871};
      for (const int from : starts) {
        SCOPED_TRACE(::testing::Message() << "screen " << Number(calendar) << " button " << button << " from " << from);
        testing::ProgramHarness byButton;
        testing::ProgramHarness byKey;
        OpenCalendar(byButton, calendar);
        OpenCalendar(byKey, calendar);
        SelectOn(byButton, calendar, from);
        SelectOn(byKey, calendar, from);
        byButton.Press(calendar, button);
        EXPECT_TRUE(byKey.Key(calendar, key, 1020));
        EXPECT_EQ(byKey.State().selection.selectedDraw, byButton.State().selection.selectedDraw);
        EXPECT_EQ(byKey.State().selection.recentSlot, byButton.State().selection.recentSlot);
        EXPECT_EQ(byKey.Texts(calendar), byButton.Texts(calendar));
        EXPECT_TRUE(byKey.Surface(calendar) == byButton.Surface(calendar));
        EXPECT_TRUE(byKey.Platform().focusedButtons.empty());  // Left and Right step, not move
      }
    }
  }
  // Home has no button on the data-entry calendar: not its key, and nothing changes.
  testing::ProgramHarness program;
  OpenCalendar(program, kEntry);
  EXPECT_FALSE(program.Key(kEntry, Key::Home, 1020));
  EXPECT_EQ(program.State().selection.recentSlot, 208);
}

TEST(CalendarNavigation, KeysDoNothingWhileTheSecondLevelScreenIsUp) {
  for (const ViewState calendar : {kChart, kEntry, kGraph}) {
    SCOPED_TRACE(Number(calendar));
    testing::ProgramHarness program;
    OpenCalendar(program, calendar);
    program.Press(calendar, 1020);
    const data::DrawSelection before = program.State().selection;
    for (const Key key : {Key::Left, Key::Right, Key::PageUp, Key::PageDown, Key::End}) program.Key(calendar, key);
    EXPECT_EQ(program.State().selection.selectedDraw, before.selectedDraw);
    EXPECT_EQ(program.State().selection.recentSlot, before.recentSlot);
  }
}

// The middle of the month grid's cell that shows `day` of the month, and a point on the grid
// line left of that cell.
gdi::Point DayPoint(int day, int month, int year) {
  const int index = day + data::FirstWeekdayOfMonth(month, year) - 2;
  return {40 * (index % 7 + 1), 36 * (index / 7 + 1) + 67};
}

TEST(CalendarNavigation, AClickOnADayWithADrawSelectsIt) {
  struct Case {
    ViewState calendar;
    int from;  // as SelectOn takes it
    gdi::Point click;
    int selected;  // the SelectedDraw after the click
  };
  const Case cases[] = {
      // October 1991, the first month: draws on Fridays and Tuesdays from the 4th.
      {kGraph, 0, DayPoint(25, 10, 1991), 6},
      {kGraph, 6, DayPoint(8, 10, 1991), 1},
      {kGraph, 6, DayPoint(1, 10, 1991), 6},   // a Tuesday before the first draw
      {kGraph, 6, DayPoint(9, 10, 1991), 6},   // a Wednesday: no draw
      {kGraph, 6, {40, 86 + 36 * 5 + 14}, 6},  // the sixth row, after the 31st: no day
      {kGraph, 0, {DayPoint(25, 10, 1991).x - 19, DayPoint(25, 10, 1991).y}, 0},  // on the grid line beside it
      {kChart, 0, DayPoint(29, 10, 1991), 7},
      // August 1997, the newest month: the 4th is the next draw, which the chart cannot select.
      {kChart, 871, DayPoint(1, 8, 1997), 871},
      {kChart, 871, DayPoint(4, 8, 1997), 871},
      {kChart, 868, DayPoint(31, 7, 1997), 870},
      // The data-entry calendar: slots 1 (Monday August 5, 1996) to 209 (Monday August 4, 1997).
      {kEntry, 208, DayPoint(4, 8, 1997), 872},
      {kEntry, 209, DayPoint(1, 8, 1997), 871},
      {kEntry, 1, DayPoint(1, 8, 1996), 664},  // Thursday the 1st is older than slot 1
      {kEntry, 1, DayPoint(9, 8, 1996), 667},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "screen " << Number(c.calendar) << " from " << c.from << " click " << c.click.x
                                      << "," << c.click.y);
    testing::ProgramHarness program;
    OpenCalendar(program, c.calendar);
    SelectOn(program, c.calendar, c.from);
    program.Click(c.calendar, c.click.x, c.click.y);
    const data::DrawSelection& selection = program.State().selection;
    EXPECT_EQ(selection.selectedDraw, c.selected);
    if (c.calendar == kEntry) {
      EXPECT_EQ(selection.recentSlot, c.selected - 663);
    }
    // The calendar shows the draw selected, with its day framed in Red.
    EXPECT_EQ(testing::TextAt(program, c.calendar, 320, 96), DateLineOf(c.selected));
    const data::DrawDate date = data::DrawDateOf(c.selected);
    const gdi::Point selectedDay = DayPoint(date.day, date.month, date.year);
    EXPECT_EQ(program.Surface(c.calendar).At(selectedDay.x - 16, selectedDay.y), shell::palette::Red);
  }
}

// A day's cell answers a click on every pixel between its grid lines, its red frame's outer
// pixel and the margin beside the frame included; a click on a grid line picks nothing.
TEST(CalendarNavigation, AClickAnywhereInADaysCellPicksIt) {
  // October 1991 from Tuesday the 8th (draw 1); Friday the 4th (draw 0) stands in row 1, column 6,
  // x 222..259 and y 88..121 between the lines at x = 220, 260 and y = 86, 122.
  struct Case {
    const char* what;
    gdi::Point click;
    int selected;
    bool onGridLine;
  };
  const Case cases[] = {
      {"beside the frame, which the selected day paints red there", {223, 104}, 0, false},
      {"the frame's outer pixel", {224, 104}, 0, false},
      {"the top left corner", {222, 88}, 0, false},
      {"the top right corner", {259, 88}, 0, false},
      {"the bottom left corner", {222, 121}, 0, false},
      {"the bottom right corner", {259, 121}, 0, false},
      {"the middle", {240, 104}, 0, false},
      {"the line on its left", {221, 104}, 1, true},
      {"the line on its right", {260, 104}, 1, true},
      {"the line above it", {240, 87}, 1, true},
      {"the line below it", {240, 122}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramHarness program;
    OpenCalendar(program, kGraph);
    program.Press(kGraph, 1022);
    EXPECT_EQ(program.Surface(kGraph).At(c.click.x, c.click.y) == shell::palette::Blue, c.onGridLine);
    program.Click(kGraph, c.click.x, c.click.y);
    EXPECT_EQ(program.State().selection.selectedDraw, c.selected);
  }
}

// On the painted calendar, each cell of the month grid's pitch of 40 x 36 pixels answers on all
// of it that is not a grid line: 1292 pixels, and none of them blue. Only the two rows under the
// ends of the vertical lines, which stop above the bottom line, belong to no cell.
TEST(CalendarNavigation, TheCellsThatAnswerAClickAreThosePaintedBetweenTheGridLines) {
  testing::ProgramHarness program;
  OpenCalendar(program, kGraph);
  const gdi::Surface& surface = program.Surface(kGraph);
  for (int row = 1; row <= kCalendarRows; ++row) {
    for (int column = 1; column <= kCalendarColumns; ++column) {
      SCOPED_TRACE(::testing::Message() << "row " << row << " column " << column);
      int answering = 0;
      for (int y = GridRowY(row); y < GridRowY(row + 1); ++y) {
        for (int x = GridColumnX(column - 1); x < GridColumnX(column); ++x) {
          const std::optional<CalendarCellPlace> place = CalendarCellAt({x, y});
          const bool onLine = surface.At(x, y) == shell::palette::Blue;
          const bool underALineEnd = x < GridColumnX(column - 1) + kGridLineWidth && y >= 300;
          EXPECT_EQ(place.has_value(), !onLine && !underALineEnd) << x << "," << y;
          if (!place) continue;
          ++answering;
          EXPECT_EQ(place->row, row);
          EXPECT_EQ(place->column, column);
        }
      }
      EXPECT_EQ(answering, 38 * 34);
    }
  }
}

// The days that hold a draw the calendar may select, as a reader of the screen is given them:
// named by the draw's date, on while that draw is selected, placed on the tiles a click picks
// them on; a press of one picks its draw as a click on it does.
TEST(CalendarNavigation, TheDaysWithADrawAreCellsThatAPressPicksAsAClickDoes) {
  struct Case {
    const char* what;
    ViewState calendar;
    int from;  // as SelectOn takes it
    std::vector<std::string> days;
  };
  const Case cases[] = {
      {"the first month",
       kGraph,
       0,
       {"Friday October 4, 1991", "Tuesday October 8, 1991", "Friday October 11, 1991", "Tuesday October 15, 1991",
        "Friday October 18, 1991", "Tuesday October 22, 1991", "Friday October 25, 1991", "Tuesday October 29, 1991"}},
      {"the newest month, without the next draw", kChart, 871, {"Friday August 1, 1997"}},
      {"the newest month with the next draw", kEntry, 209, {"Friday August 1, 1997", "Monday August 4, 1997"}},
      {"the month of slot 1, without the older days",
       kEntry,
       1,
       {"Monday August 5, 1996", "Tuesday August 6, 1996", "Thursday August 8, 1996", "Friday August 9, 1996",
        "Monday August 12, 1996", "Tuesday August 13, 1996", "Thursday August 15, 1996", "Friday August 16, 1996",
        "Monday August 19, 1996", "Tuesday August 20, 1996", "Thursday August 22, 1996", "Friday August 23, 1996",
        "Monday August 26, 1996", "Tuesday August 27, 1996", "Thursday August 29, 1996", "Friday August 30, 1996"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramHarness program;
    OpenCalendar(program, c.calendar);
    SelectOn(program, c.calendar, c.from);
    const std::vector<shell::ScreenCell> cells = program.Shell().CellsOf(program.Window(c.calendar));
    std::vector<std::string> names;
    for (const shell::ScreenCell& cell : cells) {
      names.push_back(cell.name);
      EXPECT_EQ(cell.kind, shell::ScreenCell::Kind::Choice);
      EXPECT_EQ(cell.on, cell.id == program.State().selection.selectedDraw) << cell.name;
    }
    EXPECT_EQ(names, c.days);
    EXPECT_EQ(std::ranges::count(cells, true, &shell::ScreenCell::on), 1);
    for (const shell::ScreenCell& cell : cells) {
      SCOPED_TRACE(cell.name);
      testing::ProgramHarness pressed;
      testing::ProgramHarness clicked;
      for (testing::ProgramHarness* one : {&pressed, &clicked}) {
        OpenCalendar(*one, c.calendar);
        SelectOn(*one, c.calendar, c.from);
      }
      pressed.Shell().PressCell(pressed.Window(c.calendar), cell.id);
      clicked.Click(c.calendar, cell.extents.left, cell.extents.bottom - 1);
      EXPECT_EQ(pressed.State().selection.selectedDraw, cell.id);
      EXPECT_EQ(clicked.State().selection.selectedDraw, cell.id);
      EXPECT_EQ(pressed.State().selection.recentSlot, clicked.State().selection.recentSlot);
      EXPECT_EQ(pressed.Texts(c.calendar), clicked.Texts(c.calendar));
      EXPECT_TRUE(pressed.Surface(c.calendar) == clicked.Surface(c.calendar));
      EXPECT_EQ(data::DateText(data::DrawDateOf(cell.id)), pressed.State().dateText);
    }
  }
}

// The number of a day with a draw is its cell's; the days with none stay texts of their own.
TEST(CalendarNavigation, TheDaysWithADrawAreNoLabelsOfTheirOwn) {
  testing::ProgramHarness program;
  OpenCalendar(program, kGraph);
  shell::ScreenWindow& calendar = program.Window(kGraph);
  std::vector<std::string> labels;
  for (const shell::TextLog::Entry& label : shell::LabelsOf(calendar.Texts(), program.Shell().CellsOf(calendar))) {
    labels.push_back(label.text);
  }
  // October 1991: the 31 days, of which 8 hold a draw, and the other texts of the screen (the
  // numbers of the draw, 7 11 17 22 34, among them).
  EXPECT_EQ(labels.size(), calendar.Texts().Visible().size() - 8);
  for (const char* day : {"  1 ", "  2 ", "  3 ", "  5 ", "  9 ", " 30 ", " 31 "}) {
    EXPECT_EQ(std::ranges::count(labels, std::string(day)), 1) << day;
  }
  for (const char* day : {"  4 ", "  8 ", " 15 ", " 29 "}) EXPECT_EQ(std::ranges::count(labels, std::string(day)), 0);
}

TEST(CalendarNavigation, ClickingADayDoesNothingWhileTheSecondLevelScreenIsUp) {
  testing::ProgramHarness program;
  OpenCalendar(program, kGraph);
  program.Press(kGraph, 1020);
  program.Click(kGraph, DayPoint(25, 10, 1991).x, DayPoint(25, 10, 1991).y);
  EXPECT_EQ(program.State().selection.selectedDraw, 0);
}

}  // namespace
}  // namespace tavimar::dates
