#include "data/draw_calendar.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>

#include "data/date_texts.h"
#include "data/draw_history.h"

namespace tavimar::data {
namespace {

std::string Spelled(const DrawDate& date) {
  return std::string(DayName(date.weekday)) + " " + std::string(MonthName(date.month)) + " " +
         std::to_string(date.day) + ", " + std::to_string(date.year);
}

TEST(DrawDateOf, FollowsBothSchedules) {
  struct Case {
    int drawIndex;
    const char* date;
  };
  const Case cases[] = {
      {0, "Friday October 4, 1991"},       {1, "Tuesday October 8, 1991"},
      {3, "Tuesday October 15, 1991"},     {112, "Friday October 30, 1992"},
      {179, "Tuesday June 22, 1993"},      {345, "Tuesday January 24, 1995"},  // last of the twice-weekly draws
      {346, "Thursday January 26, 1995"},  {347, "Friday January 27, 1995"},
      {348, "Monday January 30, 1995"},    {349, "Tuesday January 31, 1995"},
      {350, "Thursday February 2, 1995"},  {365, "Tuesday February 28, 1995"},
      {366, "Thursday March 2, 1995"},     {574, "Thursday February 29, 1996"},
      {575, "Friday March 1, 1996"},       {599, "Friday April 12, 1996"},
      {664, "Monday August 5, 1996"},      {832, "Monday May 26, 1997"},
      {870, "Thursday July 31, 1997"},     {871, "Friday August 1, 1997"},
      {872, "Monday August 4, 1997"},                                        // the draw after the newest
      {22279, "Friday February 26, 2100"}, {22280, "Monday March 1, 2100"},  // 2100 is no leap year
      {32766, "Thursday May 28, 2150"},    {32767, "Friday May 29, 2150"},   // after a full history
  };
  for (const Case& c : cases) EXPECT_EQ(Spelled(DrawDateOf(c.drawIndex)), c.date) << "draw " << c.drawIndex;
}

// The date of every draw a history can hold, and of the draw after a full one, by the schedules
// counted out on the real calendar: the date, its weekday, and the month grid that shows it.
TEST(DrawDateOf, IsTheRealDateOfEveryDrawUpToTheLast) {
  using namespace std::chrono;
  constexpr sys_days kFirstTwiceWeekly = 1991y / October / 4;
  constexpr sys_days kFirstFourWeekly = 1995y / January / 26;
  for (int j = 0; j <= kMaxDrawCount; ++j) {
    const int e = j - 346;
    const sys_days expected = j < 346 ? kFirstTwiceWeekly + days{j / 2 * 7 + (j % 2) * 4}
                                      : kFirstFourWeekly + days{e / 4 * 7 + std::array{0, 1, 4, 5}[e % 4]};
    const year_month_day ymd{expected};
    const DrawDate date = DrawDateOf(j);
    ASSERT_EQ(date.year, static_cast<int>(ymd.year())) << "draw " << j;
    ASSERT_EQ(date.month, static_cast<int>(static_cast<unsigned>(ymd.month()))) << "draw " << j;
    ASSERT_EQ(date.day, static_cast<int>(static_cast<unsigned>(ymd.day()))) << "draw " << j;
    ASSERT_EQ(date.weekday, static_cast<int>(weekday{expected}.c_encoding())) << "draw " << j;
    // The grid cell in the weekday's column holds the day.
    const int first = FirstWeekdayOfMonth(date.month, date.year);
    const int length = GridMonthLength(date.month, date.year);
    const int row = (date.day + first - 2) / 7 + 1;
    ASSERT_EQ(MonthGridDay(row, date.weekday + 1, first, length), date.day) << "draw " << j;
  }
}

// Stepped on from draw 0, every date is the one DrawDateOf gives, across the change of schedule,
// month and year ends, leap days and 2100.
TEST(NextDrawDate, StepsToDrawDateOfEveryDrawUpToTheLast) {
  DrawDate date = DrawDateOf(0);
  for (int j = 0; j < kMaxDrawCount; ++j) {
    date = NextDrawDate(j, date);
    ASSERT_EQ(date, DrawDateOf(j + 1)) << "draw " << j + 1;
  }
}

// Every day from before the first draw to past the last: a draw's day gives that draw, any other
// day the next draw after it.
TEST(FirstDrawFrom, FindsTheDrawOnADayOrTheNextOne) {
  using namespace std::chrono;
  int next = 0;  // the first draw on or after the day
  for (sys_days day = 1991y / September / 1; day <= 2150y / June / 30; day += days{1}) {
    const year_month_day ymd{day};
    const int y = static_cast<int>(ymd.year());
    const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
    const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
    while (next <= kMaxDrawCount) {
      const DrawDate date = DrawDateOf(next);
      if (sys_days{year{date.year} / date.month / date.day} >= day) break;
      ++next;
    }
    ASSERT_EQ(FirstDrawFrom(y, m, d), next) << y << "-" << m << "-" << d;
  }
  EXPECT_EQ(next, kMaxDrawCount + 1);  // the days after the last draw give the one past it
  EXPECT_EQ(FirstDrawFrom(1991, 10, 4), 0);
  EXPECT_EQ(FirstDrawFrom(1995, 1, 25), 346);  // between the two schedules
  EXPECT_EQ(FirstDrawFrom(1997, 8, 2), 872);   // the Saturday after the built-in history
}

TEST(FirstWeekdayOfMonth, GivesTheGridColumnOfTheFirst) {
  EXPECT_EQ(FirstWeekdayOfMonth(10, 1991), 3);  // Tuesday
  EXPECT_EQ(FirstWeekdayOfMonth(1, 1995), 1);   // Sunday
  EXPECT_EQ(FirstWeekdayOfMonth(8, 1997), 6);   // Friday
  EXPECT_EQ(FirstWeekdayOfMonth(2, 1996), 5);   // Thursday: counted as month 14 of 1995
}

TEST(FirstWeekdayOfMonth, IsTheTrueWeekdayUpTo2400) {
  using namespace std::chrono;
  for (int y = 1991; y < 2400; ++y) {
    for (unsigned m = 1; m <= 12; ++m) {
      const weekday first{sys_days{year{y} / month{m} / 1}};
      ASSERT_EQ(FirstWeekdayOfMonth(static_cast<int>(m), y), static_cast<int>(first.c_encoding()) + 1) << m << "/" << y;
    }
  }
}

TEST(GridFebruaryLength, CountsLeapYearsButCenturiesOther2000) {
  struct Case {
    int year;
    int length;
  };
  const Case cases[] = {{1995, 28}, {1996, 29}, {1997, 28}, {1900, 28}, {2000, 29}, {2004, 29}, {2100, 28}, {2400, 28}};
  for (const Case& c : cases) EXPECT_EQ(GridFebruaryLength(c.year), c.length) << c.year;
  EXPECT_EQ(GridMonthLength(2, 1996), 29);
  EXPECT_EQ(GridMonthLength(9, 1997), 30);
  EXPECT_EQ(GridMonthLength(12, 1997), 31);
}

TEST(MonthGridDay, PlacesTheMonthFromTheColumnOfItsFirst) {
  // October 1991: the 1st in column 3, 31 days.
  EXPECT_EQ(MonthGridDay(1, 2, 3, 31), std::nullopt);
  EXPECT_EQ(MonthGridDay(1, 3, 3, 31), 1);
  EXPECT_EQ(MonthGridDay(1, 6, 3, 31), 4);
  EXPECT_EQ(MonthGridDay(5, 5, 3, 31), 31);
  EXPECT_EQ(MonthGridDay(5, 6, 3, 31), std::nullopt);
  // A 31-day month starting on a Saturday reaches the sixth row.
  EXPECT_EQ(MonthGridDay(6, 2, 7, 31), 31);
  EXPECT_EQ(MonthGridDay(6, 3, 7, 31), std::nullopt);
}

TEST(DateTexts, HaveTheirFixedForms) {
  EXPECT_EQ(DayText(4), " 4");
  EXPECT_EQ(DayText(15), "15");
  EXPECT_EQ(DateText(DrawDateOf(0)), "Friday October  4, 1991");
  EXPECT_EQ(DateText(DrawDateOf(3)), "Tuesday October 15, 1991");

  const std::string newest = DateText(DrawDateOf(871));
  EXPECT_EQ(newest, "Friday August  1, 1997");
  EXPECT_EQ(DateLine(newest), std::string(18, ' ') + "Friday August  1, 1997");
  EXPECT_EQ(DateCountText(newest, 871), newest + std::string(7, ' ') + " (872 Draws)");
  EXPECT_EQ(DateCountText(DateText(DrawDateOf(0)), 0), "Friday October  4, 1991" + std::string(6, ' ') + " (1 Draw)");
  EXPECT_EQ(DateCountText(DateText(DrawDateOf(1)), 1), "Tuesday October  8, 1991" + std::string(5, ' ') + " (2 Draws)");

  const std::string nine(9, ' ');
  EXPECT_EQ(MonthHeading(8, 1997), nine + "August  1997" + nine);    // 30 characters
  EXPECT_EQ(MonthHeading(10, 1991), nine + "October  1991" + nine);  // 31
  const std::string eleven(11, ' ');
  EXPECT_EQ(MonthHeading(5, 1997), eleven + "May  1997" + eleven);  // 31
}

// One order of the parts in every form: the statistics' plain date, the calendars' DateText and
// the Trend Graph's wide one, and the ISO date of the exchange format and the statistics.
TEST(DateTexts, LongAndIsoDatesOfOneDraw) {
  struct Case {
    int drawIndex;
    const char* plain;
    const char* padded;
    const char* wide;
    const char* iso;
  };
  const Case cases[] = {
      {0, "Friday October 4, 1991", "Friday October  4, 1991", "Friday  October  4, 1991", "1991-10-04"},
      {3, "Tuesday October 15, 1991", "Tuesday October 15, 1991", "Tuesday  October 15, 1991", "1991-10-15"},
      {871, "Friday August 1, 1997", "Friday August  1, 1997", "Friday  August  1, 1997", "1997-08-01"},
      {kMaxDrawCount - 1, "Thursday May 28, 2150", "Thursday May 28, 2150", "Thursday  May 28, 2150", "2150-05-28"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawIndex);
    const DrawDate date = DrawDateOf(c.drawIndex);
    EXPECT_EQ(LongDate(date, LongDateForm::Plain), c.plain);
    EXPECT_EQ(LongDate(date, LongDateForm::Padded), c.padded);
    EXPECT_EQ(DateText(date), c.padded);
    EXPECT_EQ(LongDate(date, LongDateForm::Wide), c.wide);
    EXPECT_EQ(IsoDateText(date), c.iso);
    // Written in place, it takes its ten characters and no more.
    std::string buffer(kIsoDateLength + 2, '#');
    EXPECT_EQ(WriteIsoDate(buffer.data() + 1, date), buffer.data() + 1 + kIsoDateLength);
    EXPECT_EQ(buffer, "#" + std::string(c.iso) + "#");
  }
}

TEST(DateTexts, LongestDateStillGainsBlanks) {
  std::size_t longest = 0;
  for (int j = 0; j <= 872; ++j) longest = std::max(longest, DateText(DrawDateOf(j)).size());
  EXPECT_EQ(longest, 27u);  // a Thursday in September
  const std::string thursday = "Thursday September 25, 1997";
  EXPECT_EQ(DateLine(thursday), std::string(13, ' ') + thursday);
  EXPECT_EQ(DateCountText(thursday, 1000), thursday + "  " + " (1001 Draws)");
}

}  // namespace
}  // namespace tavimar::data
