// The navigation of the three date-selection screens: every control at both ends of each
// screen's range, each step followed by the calendar's redraw.
#include <gtest/gtest.h>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "dates/calendar_screens.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::dates {
namespace {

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

}  // namespace
}  // namespace tavimar::dates
