#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_calendar.h"

namespace tavimar::data {

// The notations of a date that spreadsheets write: the year first (1991-10-04, 1991/10/04), or
// the day or the month first (04.10.1991, 4/10/1991, 10/04/91), with '-', '/' or '.' between the
// parts. A year first has four digits; a year last two or four, two standing for 1991 to 2090.
// A day or a month has one digit or two.
enum class DateOrder { YearMonthDay, DayMonthYear, MonthDayYear };

struct DateNotation {
  DateOrder order = DateOrder::YearMonthDay;
  char separator = '-';
  friend constexpr bool operator==(const DateNotation&, const DateNotation&) = default;
};

// A day of the Gregorian calendar as a field writes it.
struct CalendarDay {
  int year = 0;
  int month = 0;
  int day = 0;
};

// The day that `field` writes in `notation`, whether or not there is such a day (1991/10/32);
// none when it is not written so. For the many dates of a file, each compared with its draw's.
std::optional<CalendarDay> ReadDay(std::string_view field, DateNotation notation);
// Whether the Gregorian calendar has that day.
bool IsRealDay(const CalendarDay& day);
// The day that `field` writes in `notation`; none when it is not written so or is no real day.
std::optional<CalendarDay> ReadDate(std::string_view field, DateNotation notation);

// Whether `day` is the date `date` of the draw calendar.
constexpr bool IsDate(const CalendarDay& day, const DrawDate& date) {
  return day.day == date.day && day.month == date.month && day.year == date.year;
}

// The notations whose shape `field` has (its parts and the character between them), whether or
// not its day is a real one: the year first, or the day first and the month first, in that order.
std::vector<DateNotation> NotationsOf(std::string_view field);

// "year-month-day", "day.month.year"; several joined by "or".
std::string NotationName(DateNotation notation);
std::string NotationNames(std::span<const DateNotation> notations);

// `date` written in `notation` in the manner of `like`, a field of the file: a two-digit year if
// it has one, and the day and month without a leading zero if it writes either with one digit
// (else with two, 04). The field need not be a date.
std::string DateIn(const DrawDate& date, DateNotation notation, std::string_view like);

}  // namespace tavimar::data
