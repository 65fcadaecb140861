#include "dates/calendar_page.h"

#include "data/date_texts.h"
#include "data/draw_calendar.h"

namespace tavimar::dates {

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

  page.numbers =
      from == NumbersFrom::RecentDraws ? store.Recent(selection.recentSlot) : store.Archive(selection.selectedDraw);
  return page;
}

}  // namespace tavimar::dates
