/*
 * Recognises, reads and writes the dates of a CSV field, where a notation is an order of year,
 * month and day plus one separator. NotationsOf lists the notations a field could be in by shape
 * alone, through SplitDate and HasShape. ReadDay then parses a field under one given notation in a
 * single pass, and ReadDate adds the test of IsRealDay. DateIn goes the other way, taking year
 * width and zero padding from a sample field that it splits with the same helpers. No state is
 * kept between calls.
 */
#include "data/csv/csv_dates.h"

#include <algorithm>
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

// The parts are views into `field`, so they last only as long as its characters. "04.10.1991"
// gives "04", "10", "1991" and '.'.
std::optional<DateParts> SplitDate(std::string_view field) {
  DateParts split;
  std::size_t begin = 0;
  for (std::size_t k = 0; k < 3; ++k) {
    std::size_t end = begin;
    while (end < field.size() && IsDigit(field[end])) ++end;
    // An empty run refuses "1991--04", and no part of any notation is longer than a four-digit
    // year.
    if (end == begin || end - begin > 4) return std::nullopt;
    split.parts[k] = field.substr(begin, end - begin);
    if (k == 2) {
      // The third run must reach the end of the field, so a time after the date is refused.
      if (end != field.size()) return std::nullopt;
      break;
    }
    if (end == field.size()) return std::nullopt;
    const char c = field[end];
    if (c != '-' && c != '/' && c != '.') return std::nullopt;
    // At k == 1 the first separator is already stored, which refuses "1991-10/04".
    if (k == 1 && c != split.separator) return std::nullopt;
    split.separator = c;
    begin = end + 1;
  }
  return split;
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

// A year first needs four digits where the other orders allow two at most, so no field fits both
// kinds. Day first and month first have the same lengths and always fit together. These limits
// match those of ReadDay.
bool HasShape(const DateParts& split, DateOrder order) {
  const auto [year, month, day] = YearMonthDay(split, order);
  const bool yearFirst = order == DateOrder::YearMonthDay;
  return (yearFirst ? year.size() == 4 : year.size() == 2 || year.size() == 4) && month.size() <= 2 && day.size() <= 2;
}

constexpr std::array<DateOrder, 3> kOrders = {DateOrder::YearMonthDay, DateOrder::DayMonthYear,
                                              DateOrder::MonthDayYear};

}  // namespace

std::optional<CalendarDay> ReadDay(std::string_view field, DateNotation notation) {
  const char* p = field.data();
  const char* const end = p + field.size();
  // A run of digits as a number, and its count of digits, which the caller checks: the value of a
  // run too long for it (unsigned, so that it wraps without harm) is not used.
  const auto number = [&p, end](int& value) {
    const char* const start = p;
    unsigned digits = 0;
    for (; p != end && IsDigit(*p); ++p) digits = digits * 10 + static_cast<unsigned>(*p - '0');
    // The cap keeps the conversion to int in range, whatever the run of digits came to.
    value = static_cast<int>(std::min(digits, 99999u));
    return p - start;
  };
  // Steps past the character even when it is the wrong one, which does no harm since the callers
  // then give up.
  const auto separator = [&p, end, notation] { return p != end && *p++ == notation.separator; };
  const auto dayOrMonth = [&number](int& value) {
    const auto digits = number(value);
    return digits == 1 || digits == 2;
  };
  CalendarDay day;
  if (notation.order == DateOrder::YearMonthDay) {
    // The order of the tests matters: each moves the shared `p` on, and the first to fail ends the
    // reading.
    if (number(day.year) != 4 || !separator() || !dayOrMonth(day.month) || !separator() || !dayOrMonth(day.day))
      return std::nullopt;
  } else {
    // References into `day`, so one path fills the right members for both orders.
    int& first = notation.order == DateOrder::DayMonthYear ? day.day : day.month;
    int& second = notation.order == DateOrder::DayMonthYear ? day.month : day.day;
    if (!dayOrMonth(first) || !separator() || !dayOrMonth(second) || !separator()) return std::nullopt;
    const auto digits = number(day.year);
    if (digits != 2 && digits != 4) return std::nullopt;
    // 91 becomes 1991 and 90 becomes 2090.
    if (digits == 2) day.year += day.year >= 91 ? 1900 : 2000;
  }
  if (p != end) return std::nullopt;
  return day;
}

bool IsRealDay(const CalendarDay& day) {
  // The lower bounds come first so that no negative value is cast to unsigned; ok() then knows the
  // month lengths and leap years, refusing 29 February 1991 but not 1992.
  return day.month >= 1 && day.month <= 12 && day.day >= 1 &&
         std::chrono::year_month_day{std::chrono::year{day.year}, std::chrono::month{static_cast<unsigned>(day.month)},
                                     std::chrono::day{static_cast<unsigned>(day.day)}}
             .ok();
}

std::optional<CalendarDay> ReadDate(std::string_view field, DateNotation notation) {
  std::optional<CalendarDay> day = ReadDay(field, notation);
  if (day && !IsRealDay(*day)) return std::nullopt;
  return day;
}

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

std::string DateIn(const DrawDate& date, DateNotation notation, std::string_view like) {
  bool twoDigitYear = false;
  bool padded = true;
  // Only the order has to fit, not the separator; a sample that does not fit leaves the four-digit
  // year and the padding.
  if (const std::optional<DateParts> split = SplitDate(like); split && HasShape(*split, notation.order)) {
    const auto [year, month, day] = YearMonthDay(*split, notation.order);
    twoDigitYear = year.size() == 2;
    padded = month.size() == 2 && day.size() == 2;
  }
  const auto part = [padded](int value) {
    std::string text;
    if (padded && value < 10) text += '0';
    return text += std::to_string(value);
  };
  const int yearOfCentury = date.year % 100;
  // Both digits are written whatever the padding, so 2005 gives "05".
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
