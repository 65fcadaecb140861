#pragma once

#include <array>
#include <string>

#include "data/draw_record.h"
#include "data/draw_selection.h"
#include "data/draw_store.h"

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

}  // namespace tavimar::dates
