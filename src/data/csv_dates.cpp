/*
 * Turns date fields such as "2005-06-07" or "4/8/97" into calendar days and back into text.
 * SplitDate cuts a field into three runs of digits, and HasShape tells by the lengths of the runs
 * whether they fit an order of year, month and day. One field can fit several notations:
 * NotationsOf gathers them, while ReadDate takes the field in one given notation and refuses days
 * the calendar lacks. DateIn goes the other way and copies the style of a sample field.
 */
#include "data/csv_dates.h"

#include <array>
#include <chrono>
#include <cstddef>

namespace tavimar::data {
namespace {

// A field of three runs of digits with one character between them, the same both times.
struct DateParts {
  std::array<std::string_view, 3> parts;
  char separator = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Refuses an empty run, a run of more than four digits and whatever follows the third run, so
// "1/2/" and "1/2/3 " both fail. The parts are views into `field` and hold only as long as its
// text does. Four digits at most also keep Value far from overflow.
std::optional<DateParts> SplitDate(std::string_view field) {
  DateParts split;
  std::size_t begin = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t end = begin;
    while (end < field.size() && IsDigit(field[end])) ++end;
    if (end == begin || end - begin > 4) return std::nullopt;
    split.parts[k] = field.substr(begin, end - begin);
    if (k == 2) {
      if (end != field.size()) return std::nullopt;
      break;
    }
    if (end == field.size()) return std::nullopt;
    const char c = field[end];
    if (c != '-' && c != '/' && c != '.') return std::nullopt;
    if (k == 1 && c != split.separator) return std::nullopt;
    split.separator = c;
    begin = end + 1;
  }
  return split;
}

int Value(std::string_view digits) {
  int value = 0;
  for (const char c : digits) value = value * 10 + (c - '0');
  return value;
}

// The parts of a split date in the order year, month, day, for `order`.
std::array<std::string_view, 3> YearMonthDay(const DateParts& split, DateOrder order) {
  const auto& [first, second, third] = split.parts;
  switch (order) {
    case DateOrder::YearMonthDay:
      return {first, second, third};
    case DateOrder::DayMonthYear:
      return {third, second, first};
    case DateOrder::MonthDayYear:
      return {third, first, second};
  }
  return {};
}

// A year that comes first needs four digits, so "05/06/07" can be day first or month first but not
// year first. A year of three digits fits no order.
bool HasShape(const DateParts& split, DateOrder order) {
  const auto [year, month, day] = YearMonthDay(split, order);
  const bool yearFirst = order == DateOrder::YearMonthDay;
  return (yearFirst ? year.size() == 4 : year.size() == 2 || year.size() == 4) && month.size() <= 2 && day.size() <= 2;
}

constexpr std::array<DateOrder, 3> kOrders = {DateOrder::YearMonthDay, DateOrder::DayMonthYear,
                                              DateOrder::MonthDayYear};

}  // namespace

std::optional<CalendarDay> ReadDate(std::string_view field, DateNotation notation) {
  const std::optional<DateParts> split = SplitDate(field);
  if (!split || split->separator != notation.separator || !HasShape(*split, notation.order)) return std::nullopt;
  const auto [yearText, monthText, dayText] = YearMonthDay(*split, notation.order);
  CalendarDay day{Value(yearText), Value(monthText), Value(dayText)};
  // Two digits from 91 to 99 fall in the 1900s, the rest in the 2000s: "97" becomes 1997 and "90"
  // becomes 2090.
  if (yearText.size() == 2) day.year += day.year >= 91 ? 1900 : 2000;
  // ok() knows month lengths and leap years, so 30.02.2004 is refused. HasShape has held month and
  // day to two digits, which keeps them within what the chrono types can store.
  const std::chrono::year_month_day real{std::chrono::year{day.year}, std::chrono::month{static_cast<unsigned>(day.month)},
                                         std::chrono::day{static_cast<unsigned>(day.day)}};
  if (!real.ok()) return std::nullopt;
  return day;
}

// Judges lengths alone, not values: "31/12/2005" gives both the day-first and the month-first
// notation, though only the first makes a real day. The result is empty for a field that is no
// date, and otherwise follows the sequence of kOrders.
std::vector<DateNotation> NotationsOf(std::string_view field) {
  std::vector<DateNotation> notations;
  if (const std::optional<DateParts> split = SplitDate(field)) {
    for (const DateOrder order : kOrders) {
      if (HasShape(*split, order)) notations.push_back({order, split->separator});
    }
  }
  return notations;
}

std::string NotationName(DateNotation notation) {
  const std::string separator(1, notation.separator);
  switch (notation.order) {
    case DateOrder::YearMonthDay:
      return "year" + separator + "month" + separator + "day";
    case DateOrder::DayMonthYear:
      return "day" + separator + "month" + separator + "year";
    case DateOrder::MonthDayYear:
      return "month" + separator + "day" + separator + "year";
  }
  return {};
}

std::string NotationNames(std::span<const DateNotation> notations) {
  std::string names;
  for (const DateNotation& notation : notations) {
    if (!names.empty()) names += " or ";
    names += NotationName(notation);
  }
  return names;
}

// The sample `like` decides the digits of the year and the leading zeros; the separator comes from
// `notation`. With "4/8/97" read day first, August 4, 1997 comes out as "4/8/97". A sample that
// does not fit the order gives a four-digit year and padded parts.
std::string DateIn(const DrawDate& date, DateNotation notation, std::string_view like) {
  bool twoDigitYear = false;
  bool padded = true;
  if (const std::optional<DateParts> split = SplitDate(like); split && HasShape(*split, notation.order)) {
    const auto [year, month, day] = YearMonthDay(*split, notation.order);
    twoDigitYear = year.size() == 2;
    padded = month.size() == 2 && day.size() == 2;
  }
  const auto part = [padded](int value) {
    return (padded && value < 10 ? "0" : "") + std::to_string(value);
  };
  // Both digits are written one by one because std::to_string would turn the 5 of 2005 into "5"
  // instead of "05".
  const int yearOfCentury = date.year % 100;
  const std::string year = twoDigitYear ? std::string{static_cast<char>('0' + yearOfCentury / 10),
                                                      static_cast<char>('0' + yearOfCentury % 10)}
                                        : std::to_string(date.year);
  const std::string separator(1, notation.separator);
  switch (notation.order) {
    case DateOrder::YearMonthDay:
      return year + separator + part(date.month) + separator + part(date.day);
    case DateOrder::DayMonthYear:
      return part(date.day) + separator + part(date.month) + separator + year;
    case DateOrder::MonthDayYear:
      return part(date.month) + separator + part(date.day) + separator + year;
  }
  return {};
}

}  // namespace tavimar::data
