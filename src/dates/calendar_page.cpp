/*
 * Builds the calendar of the month in which the selected draw falls and turns a point on it back
 * into a draw. CalendarPageOf and DrawInCell lay out the month with the same MonthGridDay call, so
 * a cell that shows a day is looked up under that day. A click goes through CalendarCellAt to a
 * cell and from there through DrawInCell, which needs a draw index of the month on show.
 */
#include "dates/calendar_page.h"

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/draw_history.h"

namespace tavimar::dates {

std::optional<CalendarCellPlace> CalendarCellAt(gdi::Point point) {
  for (int row = 1; row <= kCalendarRows; ++row) {
    for (int column = 1; column <= kCalendarColumns; ++column) {
      if (TileOf(row, column).cell.Contains(point.x, point.y)) return CalendarCellPlace{row, column};
    }
  }
  return std::nullopt;
}

std::optional<int> DrawInCell(int drawIndex, CalendarCellPlace place) {
  const data::DrawDate date = data::DrawDateOf(drawIndex);
  const std::optional<int> day =
      data::MonthGridDay(place.row, place.column, data::FirstWeekdayOfMonth(date.month, date.year),
                         data::GridMonthLength(date.month, date.year));
  if (!day) return std::nullopt;
  const auto inMonth = [&date](int index) {
    const data::DrawDate other = data::DrawDateOf(index);
    return other.month == date.month && other.year == date.year;
  };
  // The walk back to the month's first draw lets the search find days before the given draw as
  // well; stopping at index 0 keeps DrawDateOf off negative indices.
  int first = drawIndex;
  while (first > 0 && inMonth(first - 1)) --first;
  for (int index = first; index <= data::kMaxDrawCount && inMonth(index); ++index) {
    if (data::DrawDateOf(index).day == *day) return index;
  }
  return std::nullopt;
}

CalendarPage CalendarPageOf(const data::DrawStore& store, const data::DrawSelection& selection, NumbersFrom from) {
  const data::DrawDate date = data::DrawDateOf(selection.selectedDraw);
  CalendarPage page;
  page.dateText = data::DateText(date);
  page.dateLine = data::DateLine(page.dateText);
  page.dateCountText = data::DateCountText(page.dateText, selection.selectedDraw);
  page.monthHeading = data::MonthHeading(date.month, date.year);

  const int firstWeekday = data::FirstWeekdayOfMonth(date.month, date.year);
  const int length = data::GridMonthLength(date.month, date.year);
  for (int row = 1; row <= kCalendarRows; ++row) {
    for (int column = 1; column <= kCalendarColumns; ++column) {
      CalendarCell& cell = page.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)];
      if (const auto day = data::MonthGridDay(row, column, firstWeekday, length)) {
        cell.text = ' ' + data::DayText(*day) + ' ';
        cell.selected = *day == date.day;
      } else {
        cell.text = std::string(6, ' ');
      }
    }
  }

  // The two sources count differently: Recent takes a slot from 1 to 209, Archive a DrawIndex from
  // 0, so the arguments cannot be swapped.
  page.numbers =
      from == NumbersFrom::RecentDraws ? store.Recent(selection.recentSlot) : store.Archive(selection.selectedDraw);
  return page;
}

}  // namespace tavimar::dates
