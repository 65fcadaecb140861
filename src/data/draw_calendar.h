#pragma once

#include <optional>
#include <string_view>

namespace tavimar::data {

// Weekdays are indexed 0 (Sunday) to 6 (Saturday), months 1 to 12; another index throws
// std::out_of_range.
std::string_view DayName(int weekday);
std::string_view MonthName(int month);

struct DrawDate {
  int weekday = 0;  // from the draw schedule
  int day = 1;
  int month = 1;
  int year = 1991;
  friend constexpr bool operator==(const DrawDate&, const DrawDate&) = default;
};

// The date of a draw by the two schedules: Fridays and Tuesdays from October 4, 1991; Thursdays,
// Fridays, Mondays and Tuesdays from January 26, 1995 (DrawIndex 346), on the Gregorian
// calendar. drawIndex 0 .. kMaxDrawCount (the draw after the newest of a full history).
DrawDate DrawDateOf(int drawIndex);

// The date of draw drawIndex + 1 from `date`, the date of drawIndex: DrawDateOf(drawIndex + 1)
// stepped on by days, for reading draws in order. drawIndex 0 .. kMaxDrawCount - 1.
DrawDate NextDrawDate(int drawIndex, const DrawDate& date);

// The first draw on or after a day of the Gregorian calendar: its DrawIndex, 0 for any day up to
// the first draw, kMaxDrawCount + 1 for a day after the last that DrawDateOf gives. The day is
// year, month 1..12 and day 1..31 of a real date.
int FirstDrawFrom(int year, int month, int day);

// The column, 1 (Sunday) to 7 (Saturday), of the first day of the month on the month grid.
int FirstWeekdayOfMonth(int month, int year);

// February's length on the month grid: 29 in years divisible by 4 but not by 100, and in 2000.
int GridFebruaryLength(int year);

// The length of a month (1..12) on the month grid.
int GridMonthLength(int month, int year);

// The day shown in row 1..6, column 1..7 of a month whose first day stands in column
// firstWeekday and which has monthLength days; none for the cells before and after the month.
std::optional<int> MonthGridDay(int row, int column, int firstWeekday, int monthLength);

}  // namespace tavimar::data
