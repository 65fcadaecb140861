#include "data/draw_calendar.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <stdexcept>

#include "data/draw_history.h"

namespace tavimar::data {
namespace {

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
// February stands as 28; each computation supplies its own February length.
constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

constexpr int kTuesday = 2;
constexpr int kMonday = 1;
constexpr int kThursday = 4;
constexpr int kFriday = 5;

constexpr int kFirstFourWeeklyDraw = 346;

// The days from `first` to `date`. A std::chrono::year lies within -32767 to 32767, so that two
// dates are fewer than 24 million days apart, which an int holds.
int DaysSince(std::chrono::sys_days first, std::chrono::sys_days date) {
  return static_cast<int>((date - first).count());
}

}  // namespace

std::string_view DayName(int weekday) {
  if (weekday < 0 || weekday > 6) throw std::out_of_range("DayName: weekday is not 0 to 6");
  return kDayNames[static_cast<std::size_t>(weekday)];
}

std::string_view MonthName(int month) {
  if (month < 1 || month > 12) throw std::out_of_range("MonthName: month is not 1 to 12");
  return kMonthNames[static_cast<std::size_t>(month - 1)];
}

DrawDate DrawDateOf(int drawIndex) {
  if (drawIndex < 0 || drawIndex > kMaxDrawCount) throw std::out_of_range("DrawDateOf: no such DrawIndex");
  DrawDate date;
  int d = 0;
  if (drawIndex < kFirstFourWeeklyDraw) {
    // Day d of October 1991, two draws a week.
    d = (drawIndex / 2) * 7 + 4;
    date.month = 10;
    date.year = 1991;
    if (drawIndex % 2 != 0) {
      date.weekday = kTuesday;
      d += 4;
    } else {
      date.weekday = kFriday;
    }
  } else {
    // Day d of January 1995, four draws a week.
    const int e = drawIndex - kFirstFourWeeklyDraw;
    d = (e / 4) * 7 + 26;
    date.month = 1;
    date.year = 1995;
    constexpr std::array<int, 4> kWeekdays = {kThursday, kFriday, kMonday, kTuesday};
    constexpr std::array<int, 4> kOffsets = {0, 1, 4, 5};
    date.weekday = kWeekdays[static_cast<std::size_t>(e % 4)];
    d += kOffsets[static_cast<std::size_t>(e % 4)];
  }
  // Count the days on from the first of the base month on the Gregorian calendar. The month grid's
  // leap-year rule is the Gregorian rule for every year a draw can fall in (1991 to 2150), so the
  // date and the grid agree.
  using namespace std::chrono;
  const year_month_day ymd{sys_days{year{date.year} / date.month / 1} + days{d - 1}};
  date.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  date.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  date.year = static_cast<int>(ymd.year());
  return date;
}

DrawDate NextDrawDate(int drawIndex, const DrawDate& date) {
  if (drawIndex < 0 || drawIndex >= kMaxDrawCount) throw std::out_of_range("NextDrawDate: no such DrawIndex");
  const int next = drawIndex + 1;
  if (next == kFirstFourWeeklyDraw) return DrawDateOf(next);
  // The days from each draw day to the next one of its schedule.
  int step = 0;
  if (next < kFirstFourWeeklyDraw) {
    step = date.weekday == kFriday ? 4 : 3;
  } else {
    step = date.weekday == kFriday ? 3 : date.weekday == kTuesday ? 2 : 1;
  }
  DrawDate stepped = date;
  stepped.weekday = (date.weekday + step) % 7;
  stepped.day += step;
  const bool leap = std::chrono::year{date.year}.is_leap();
  const int length = date.month == 2 ? (leap ? 29 : 28) : kDaysInMonth[static_cast<std::size_t>(date.month - 1)];
  if (stepped.day > length) {
    stepped.day -= length;
    if (++stepped.month > 12) {
      stepped.month = 1;
      ++stepped.year;
    }
  }
  return stepped;
}

int FirstDrawFrom(int year, int month, int day) {
  using namespace std::chrono;
  const sys_days date = std::chrono::year{year} / month / day;
  // The days from the first draw of each schedule, and the draws of a week that fall on or after
  // each day of it, counted from the schedule's first weekday.
  const int twiceWeekly = DaysSince(1991y / October / 4, date);
  if (twiceWeekly <= 0) return 0;
  constexpr std::array<int, 7> kTwiceWeeklyBefore = {0, 1, 1, 1, 1, 2, 2};  // Friday, Tuesday
  const int early = twiceWeekly / 7 * 2 + kTwiceWeeklyBefore[static_cast<std::size_t>(twiceWeekly % 7)];
  if (early < kFirstFourWeeklyDraw) return early;
  const int fourWeekly = DaysSince(1995y / January / 26, date);
  if (fourWeekly <= 0) return kFirstFourWeeklyDraw;
  constexpr std::array<int, 7> kFourWeeklyBefore = {0, 1, 2, 2, 2, 3, 4};  // Thursday, Friday, Monday, Tuesday
  const int late =
      kFirstFourWeeklyDraw + fourWeekly / 7 * 4 + kFourWeeklyBefore[static_cast<std::size_t>(fourWeekly % 7)];
  return std::min(late, kMaxDrawCount + 1);
}

int FirstWeekdayOfMonth(int month, int year) {
  // January and February count as months 13 and 14 of the year before.
  const int m = month < 3 ? month + 12 : month;
  const int y = month < 3 ? year - 1 : year;
  const int a = static_cast<int>((m - 2) * 2.59);
  const int b = static_cast<int>(y * 1.25);
  const int c = y > 2000 ? static_cast<int>((y - 2000) * 0.01) : 0;
  const int f = b - c + a;
  return f - 7 * (f / 7) + 1;
}

int GridFebruaryLength(int year) {
  if (year == 2000) return 29;
  return year % 4 == 0 && year % 100 != 0 ? 29 : 28;
}

int GridMonthLength(int month, int year) {
  if (month < 1 || month > 12) throw std::out_of_range("GridMonthLength: month is not 1 to 12");
  return month == 2 ? GridFebruaryLength(year) : kDaysInMonth[static_cast<std::size_t>(month - 1)];
}

std::optional<int> MonthGridDay(int row, int column, int firstWeekday, int monthLength) {
  const int n = (row - 1) * 7 + column - firstWeekday + 1;
  if (n < 1 || n > monthLength) return std::nullopt;
  return n;
}

}  // namespace tavimar::data
