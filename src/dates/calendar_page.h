#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/draw_record.h"
#include "data/draw_selection.h"
#include "data/draw_store.h"
#include "gdi/geometry.h"

namespace tavimar::dates {

inline constexpr int kCalendarRows = 6;
inline constexpr int kCalendarColumns = 7;  // Sunday to Saturday

// One cell of the month grid as the calendar draws it: a day as a blank, its two-character
// DayText and a blank, or six blanks where the month has no day; the selected draw's day is
// marked.
struct CalendarCell {
  std::string text;
  bool selected = false;
};

// The box of the month grid's cell in row 1..6, column 1..7, by its corners: its frame marks
// the selected draw's day, its text stands inside it, and a click in it (frame included) picks
// its day.
struct CalendarCellBox {
  int left;
  int top;
  int right;
  int bottom;
};
constexpr CalendarCellBox CellBoxOf(int row, int column) {
  return {40 * column - 16, 36 * row + 53, 40 * column + 15, 36 * row + 82};
}

struct CalendarCellPlace {
  int row;     // 1..6
  int column;  // 1..7
};
// The cell whose box holds the point, if any.
std::optional<CalendarCellPlace> CalendarCellAt(gdi::Point point);

// What the calendar of a date-selection screen shows for the selected draw: its date texts, the
// month it falls in and that draw's five numbers in stored order.
struct CalendarPage {
  std::string dateText;
  std::string dateLine;
  std::string dateCountText;
  std::string monthHeading;
  std::array<std::array<CalendarCell, kCalendarColumns>, kCalendarRows> cells;  // by row, then column
  data::DrawRecord numbers;
};

// Where the selected draw's numbers come from: the archive by SelectedDraw, or RecentDraws by
// RecentSlot (the data-entry calendar, whose slot 209 is the next draw with five zeros).
enum class NumbersFrom { Archive, RecentDraws };

CalendarPage CalendarPageOf(const data::DrawStore& store, const data::DrawSelection& selection, NumbersFrom from);

// The draw held on the day that the cell shows in the month of draw `drawIndex`, if the cell
// shows a day and the schedule has a draw that day (a DrawIndex up to the draw after a full
// history).
std::optional<int> DrawInCell(int drawIndex, CalendarCellPlace place);

}  // namespace tavimar::dates
