/*
 * Paints the calendar screens in two layers. PaintDateFrame draws what stays the same while the
 * selection moves, then hands RedrawCalendar to RedrawAfterPaint for the rest. RedrawCalendar
 * builds a fresh CalendarPage from the shared selection at each call and draws over what the last
 * call left, so it has to cover old marks itself. Both go by the window's Screen, which decides
 * the instruction lines and the source of the numbers.
 */
#include "dates/date_frame.h"

#include <string>
#include <string_view>

#include "data/draw_calendar.h"
#include "dates/calendar_page.h"
#include "shell/decimal_text.h"
#include "shell/paint_routines.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"
#include "shell/screen_window.h"

namespace tavimar::dates {
namespace {

namespace palette = shell::palette;
using shell::TextAt;
using shell::ViewState;

struct PlacedText {
  int x;
  int y;
  std::string_view text;
};

// The two lines under the date, telling what the calendar picks.
struct Instructions {
  PlacedText first;
  PlacedText second;
};

Instructions InstructionsOf(ViewState calendar) {
  switch (calendar) {
    case ViewState::EnterDataCalendar:
      return {{405, 265, "Please use Calendar"}, {415, 285, "to Select the Date"}};
    case ViewState::TrendGraphCalendar:
      return {{395, 265, "Use Calendar to Select"}, {393, 285, "Start-Date for the Graph"}};
    // FrequencyChartCalendar takes this branch, as would a new screen that has no case of its own.
    default:
      return {{399, 265, "Use Calendar to Select"}, {403, 285, "End-Date for the Chart"}};
  }
}

// The boxes of the five numbers, k = 1 to 5.
constexpr int NumberBoxLeft(int k) { return 55 * k + 290; }

void DrawGrid(gdi::DeviceContext& dc) {
  for (int i = -1; i <= 7; ++i) {
    if (i >= 0) {
      const bool outer = i == 0 || i == 7;
      // Inner lines start at y = 50, which leaves the heading row undivided; the outer two reach
      // up to 14, where the top line runs.
      shell::DrawLine(dc, GridColumnX(i), outer ? 14 : 50, GridColumnX(i), outer ? 301 : 300, gdi::PenStyle::Solid,
                      kGridLineWidth, palette::Blue);
    }
    if (i >= 1 && i <= 5) shell::FrameBox(dc, NumberBoxLeft(i), 158, NumberBoxLeft(i) + 35, 194, 3, palette::Magenta);
    shell::DrawLine(dc, 21, GridRowY(i), 300, GridRowY(i), gdi::PenStyle::Solid, kGridLineWidth, palette::Blue);
  }
}

void DrawWeekdayRow(gdi::DeviceContext& dc) {
  dc.SetTextColor(palette::Yellow);
  for (int i = 0; i < kCalendarColumns; ++i) dc.TextOut(40 * i + 32, 60, data::DayName(i), 2);
}

NumbersFrom NumbersOf(ViewState calendar) {
  return calendar == ViewState::EnterDataCalendar ? NumbersFrom::RecentDraws : NumbersFrom::Archive;
}

}  // namespace

void PaintDateFrame(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  dc.SetBkColor(palette::LightGray);
  shell::FrameBox(dc, 1, 1, 636, 438, 3, palette::Red);
  shell::FrameBox(dc, 5, 5, 313, 434, 3, palette::Magenta);
  shell::FrameBox(dc, 313, 5, 632, 434, 3, palette::Magenta);

  dc.SetTextColor(palette::Navy);
  TextAt(dc, 411, 45, "Velmora 'Tavimar 5'");
  TextAt(dc, 410, 65, "Numbers Drawn on:");
  const Instructions instructions = InstructionsOf(context.window.Screen());
  for (const PlacedText& line : {instructions.first, instructions.second}) TextAt(dc, line.x, line.y, line.text);

  DrawGrid(dc);
  DrawWeekdayRow(dc);
  shell::RedrawAfterPaint(context, RedrawCalendar);
}

void RedrawCalendar(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  shell::AppState& state = context.state;
  dc.SetBkColor(palette::LightGray);
  CalendarPage page = CalendarPageOf(state.store, state.selection, NumbersOf(context.window.Screen()));

  dc.SetTextColor(palette::Yellow);
  // Moved out of the page, so page.dateText must not be read from here on; dateLine was made from
  // it earlier, as a string of its own.
  state.dateText = std::move(page.dateText);
  // Clears the place of the date before the new one is written; the other order would wipe the new
  // text.
  shell::FillBox(dc, 360, 99, 620, 112, 1, palette::LightGray);
  dc.TextOut(320, 96, page.dateLine, 40);
  state.dateCountText = std::move(page.dateCountText);

  dc.SetTextColor(palette::Black);
  TextAt(dc, 82, 24, page.monthHeading);
  for (int r = 1; r <= kCalendarRows; ++r) {
    for (int c = 1; c <= kCalendarColumns; ++c) {
      const CalendarCell& cell = page.cells[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(c - 1)];
      const CalendarTile tile = TileOf(r, c);
      // Every cell is framed, the unselected ones in the background colour, which wipes the red
      // frame of the day selected before.
      shell::FrameBox(dc, tile.frame.left, tile.frame.top, tile.frame.right, tile.frame.bottom, 3,
                      cell.selected ? palette::Red : palette::LightGray);
      TextAt(dc, tile.text.x, tile.text.y, cell.text);
    }
  }

  dc.SetTextColor(palette::Blue);
  for (int k = 1; k <= data::kNumbersPerDraw; ++k) {
    TextAt(dc, 55 * k + 296, 168, ' ' + shell::RightAligned(page.numbers.Number(k), 2) + ' ');
  }
}

}  // namespace tavimar::dates
