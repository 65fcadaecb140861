#include "data/csv/csv_dates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimar::data {
namespace {

constexpr DateNotation kIso{DateOrder::YearMonthDay, '-'};
constexpr DateNotation kYearSlash{DateOrder::YearMonthDay, '/'};
constexpr DateNotation kDayDot{DateOrder::DayMonthYear, '.'};
constexpr DateNotation kDaySlash{DateOrder::DayMonthYear, '/'};
constexpr DateNotation kMonthSlash{DateOrder::MonthDayYear, '/'};
constexpr DateNotation kDayDash{DateOrder::DayMonthYear, '-'};

std::string Read(std::string_view field, DateNotation notation) {
  const std::optional<CalendarDay> day = ReadDate(field, notation);
  return day ? std::to_string(day->year) + "-" + std::to_string(day->month) + "-" + std::to_string(day->day) : "none";
}

TEST(ReadDate, ReadsEachNotationAndNothingElse) {
  struct Case {
    const char* field;
    DateNotation notation;
    const char* day;
  };
  const Case cases[] = {
      {"1991-10-04", kIso, "1991-10-4"},
      {"1991/10/04", kYearSlash, "1991-10-4"},
      {"1991/10/4", kYearSlash, "1991-10-4"},
      {"04.10.1991", kDayDot, "1991-10-4"},
      {"4.10.1991", kDayDot, "1991-10-4"},
      {"4/10/1991", kDaySlash, "1991-10-4"},
      {"4/10/1991", kMonthSlash, "1991-4-10"},
      {"10/04/91", kMonthSlash, "1991-10-4"},
      {"04-10-91", kDayDash, "1991-10-4"},
      // Two-digit years stand for 1991 to 2090.
      {"01/01/90", kDaySlash, "2090-1-1"},
      {"01/01/91", kDaySlash, "1991-1-1"},
      {"01/01/00", kDaySlash, "2000-1-1"},
      {"29.02.1996", kDayDot, "1996-2-29"},
      // Days that are none, and other notations.
      {"29.02.1997", kDayDot, "none"},
      {"1991/10/32", kYearSlash, "none"},
      {"1991/13/01", kYearSlash, "none"},
      {"1991/00/01", kYearSlash, "none"},
      {"13/10/1991", kMonthSlash, "none"},
      {"1991-10-04", kYearSlash, "none"},  // another separator
      {"1991/10-04", kYearSlash, "none"},  // two separators
      {"91-10-04", kIso, "none"},          // a year first has four digits
      {"04.10.991", kDayDot, "none"},      // a year last two or four
      {"004.10.1991", kDayDot, "none"},
      {"04.10.1991.", kDayDot, "none"},
      {"4 Oct 1991", kDayDot, "none"},
      {"", kIso, "none"},
      {"1991-10-04 00:00", kIso, "none"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Read(c.field, c.notation), c.day) << c.field << " as " << NotationName(c.notation);
}

// The shape alone: the year first, or the day or month first, whatever the day is.
TEST(NotationsOf, AreTheNotationsOfTheShape) {
  EXPECT_EQ(NotationsOf("1991-10-04"), std::vector{kIso});
  EXPECT_EQ(NotationsOf("1991/10/32"), std::vector{kYearSlash});
  EXPECT_EQ(NotationsOf("4/10/1991"), (std::vector{kDaySlash, kMonthSlash}));
  EXPECT_EQ(NotationsOf("13/10/91"), (std::vector{kDaySlash, kMonthSlash}));
  EXPECT_EQ(NotationsOf("04.10.1991"), (std::vector{kDayDot, DateNotation{DateOrder::MonthDayYear, '.'}}));
  EXPECT_EQ(NotationsOf("Friday"), std::vector<DateNotation>{});
  EXPECT_EQ(NotationsOf("1991-10"), std::vector<DateNotation>{});
  EXPECT_EQ(NotationsOf("10/1991/04"), std::vector<DateNotation>{});
  EXPECT_EQ(NotationNames(NotationsOf("4/10/1991")), "day/month/year or month/day/year");
  EXPECT_EQ(NotationName(kIso), "year-month-day");
}

// A date in a message looks like the file's: its separator and order, a two-digit year where the
// file has one, leading zeros unless it writes a day or month without one.
TEST(DateIn, WritesTheDateAsTheFileDoes) {
  const DrawDate august4 = DrawDateOf(872);  // Monday 1997-08-04
  const DrawDate october15 = DrawDateOf(3);  // Tuesday 1991-10-15
  struct Case {
    DrawDate date;
    DateNotation notation;
    const char* like;
    const char* text;
  };
  const Case cases[] = {
      {august4, kYearSlash, "1997/08/05", "1997/08/04"},
      {august4, kYearSlash, "1997/8/5", "1997/8/4"},
      {august4, kDayDot, "05.08.1997", "04.08.1997"},
      {august4, kMonthSlash, "8/15/97", "8/4/97"},
      {august4, kMonthSlash, "08/15/97", "08/04/97"},
      {august4, kDaySlash, "15/10/2003", "04/08/1997"},
      {october15, kDaySlash, "1/1/1991", "15/10/1991"},
      {DrawDateOf(22280), kDayDash, "01-01-01", "01-03-00"},  // 2100
      // A field that is no date of the notation: four digits, zeros.
      {august4, kDayDot, "yesterday", "04.08.1997"},
      {august4, kDayDot, "1997-08-04", "04.08.1997"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateIn(c.date, c.notation, c.like), c.text) << c.like;
}

}  // namespace
}  // namespace tavimar::data
