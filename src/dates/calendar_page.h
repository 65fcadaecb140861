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

// The month grid's lines, two pixels wide: vertical ones at x = 40i + 20 for i = 0..7, between
// the seven columns of 40 pixels, and horizontal ones at y = 36i + 50 for i = -1..7, the heading
// row above y = 50, the weekday row under it and then the six week rows of 36 pixels.
inline constexpr int kGridLineWidth = 2;
constexpr int GridColumnX(int i) { return 40 * i + 20; }
constexpr int GridRowY(int i) { return 36 * i + 50; }

// The corners of a FrameBox.
struct CalendarCellBox {
  int left;
  int top;
  int right;
  int bottom;
};

// The tile of the month grid's cell in row 1..6, column 1..7: everything in it is placed from
// here. `cell` is all of it between its grid lines (x 40c - 18 .. 40c + 19, y 36r + 52 .. 36r + 85),
// where a click picks its day; inside it the frame that marks the selected draw's day and its
// text, the day between two blanks.
struct CalendarTile {
  gdi::Rect cell;
  CalendarCellBox frame;
  gdi::Point text;
};
constexpr CalendarTile TileOf(int row, int column) {
  return {{GridColumnX(column - 1) + kGridLineWidth, GridRowY(row) + kGridLineWidth, GridColumnX(column),
           GridRowY(row + 1)},
          {40 * column - 16, 36 * row + 53, 40 * column + 15, 36 * row + 82},
          {40 * column - 12, 36 * row + 60}};
}

struct CalendarCellPlace {
  int row;     // 1..6
  int column;  // 1..7
};
// The cell whose tile holds the point, if any: none on the grid lines and outside the week rows.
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
