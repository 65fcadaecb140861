// The report and the check over a hand-made history whose figures are worked out below.
#include "report/report.h"

#include <gtest/gtest.h>

#include <cmath>

#include "report/fair_draw.h"
#include "report/hand_made_history.h"
#include "report/number_check.h"
#include "support/history_blocks.h"

namespace tavimar::report {
namespace {

using testing::HandMadeStore;
using testing::Numbers;

const Report& HandMadeReport() {
  static const Report report = ComputeReport(HandMadeStore());
  return report;
}

TEST(HandMadeReport, CountsOfEverySpan) {
  const Report& report = HandMadeReport();
  EXPECT_EQ(report.draws, 210);
  const SpanCounts& all = report.spans[5];
  EXPECT_TRUE(all.everyDraw);
  EXPECT_EQ(all.draws, 210);
  // 30 rounds give each number 30; 1 gains draws 97 and 104, which 35 loses.
  EXPECT_EQ(all.counts[1], 32);
  EXPECT_EQ(all.counts[35], 28);
  for (int n = 2; n <= 34; ++n) EXPECT_EQ(all.counts[n], 30) << n;
  EXPECT_DOUBLE_EQ(all.expected, 30);
  // z of 1: (32 - 30) / sqrt(210 x 1/7 x 6/7) = 2 / sqrt(25.714...).
  EXPECT_NEAR(all.Deviation(1), 2 / std::sqrt(180.0 / 7), 1e-12);
  EXPECT_NEAR(all.Deviation(35), -2 / std::sqrt(180.0 / 7), 1e-12);
  // Pearson: (2² + 2²) / 30; far below anything unlikely.
  EXPECT_NEAR(all.test.statistic, 8.0 / 30, 1e-12);
  EXPECT_NEAR(all.test.p, 1, 1e-9);

  // The last 208 draws, 2 to 209, leave out draw 0 (1 to 5) and draw 1 (6 to 10).
  const SpanCounts& year = report.spans[0];
  EXPECT_FALSE(year.everyDraw);
  EXPECT_EQ(year.draws, 208);
  EXPECT_EQ(year.counts[1], 31);
  EXPECT_EQ(year.counts[2], 29);
  EXPECT_EQ(year.counts[10], 29);
  EXPECT_EQ(year.counts[11], 30);
  EXPECT_EQ(year.counts[35], 28);
  EXPECT_NEAR(year.expected, 208.0 / 7, 1e-12);
  // The last 12 draws, 198 to 209, are groups 2 to 6 and then 0 to 6: 1 to 10 once, the rest twice.
  const SpanCounts& weeks = report.spans[4];
  EXPECT_EQ(weeks.draws, 12);
  EXPECT_EQ(weeks.counts[1], 1);
  EXPECT_EQ(weeks.counts[10], 1);
  EXPECT_EQ(weeks.counts[11], 2);
  EXPECT_EQ(weeks.counts[35], 2);
  // Against 12/7: 10 x (-5/7)² / (12/7) + 25 x (2/7)² / (12/7) = (250 + 100) / 84.
  EXPECT_NEAR(weeks.test.statistic, 350.0 / 84, 1e-12);
  const int lengths[] = {208, 104, 52, 24, 12};
  for (int s = 0; s < 5; ++s) EXPECT_EQ(report.spans[s].draws, lengths[s]) << s;
}

TEST(HandMadeReport, SkipsOfEachNumber) {
  const AllNumberHabits& numbers = HandMadeReport().numbers;
  struct Case {
    int number;
    int current;
    int longest;
    double mean;
  };
  const Case cases[] = {
      // 1 in draws 0, 7, ... 203 and in 97 and 104: the gaps 91-97 and 98-104 split in 5 and 0
      // twice. 31 skips between its 32 appearances: (203 - 0) - 31 = 172 draws. Last in 203.
      {1, 6, 6, 172.0 / 31},
      // 20 (group 3) first in draw 3 after a run of 3, last in 206: every gap 6.
      {20, 3, 6, 6},
      // 35 in 6, 13, ... 90 and 111, ... 209: 91 to 110 without it, a skip of 20. 27 skips:
      // (209 - 6) - 27 = 176 draws.
      {35, 0, 20, 176.0 / 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    const NumberHabits& number = numbers[c.number];
    EXPECT_EQ(number.currentSkip, c.current);
    EXPECT_EQ(number.longestSkip, c.longest);
    ASSERT_TRUE(number.meanSkip);
    EXPECT_NEAR(*number.meanSkip, c.mean, 1e-12);
  }
}

TEST(NumberHabits, ANumberDrawnOnceOrNeverHasNoMeanSkip) {
  struct Case {
    std::vector<int> appearances;
    int current;
    int longest;
  };
  // 208 draws; 35 only where listed.
  const Case cases[] = {
      {{100}, 107, 107},   // 100 before it, 107 after
      {{}, 208, 208},      // every draw without it
      {{207}, 0, 207},     // in the newest draw only
      {{0, 207}, 0, 206},  // one skip of 206 between two appearances
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.longest);
    const data::DrawStore store(testing::HistoryWith(35, 208, c.appearances));
    const NumberHabits number = NumberHabitsOf(store)[35];
    EXPECT_EQ(number.currentSkip, c.current);
    EXPECT_EQ(number.longestSkip, c.longest);
    EXPECT_EQ(number.meanSkip.has_value(), c.appearances.size() > 1);
  }
  const data::DrawStore store(testing::HistoryWith(35, 208, {0, 207}));
  EXPECT_DOUBLE_EQ(*NumberHabitsOf(store)[35].meanSkip, 206);
}

TEST(HandMadeReport, EvenLowAndSums) {
  const DrawShapes& shapes = HandMadeReport().shapes;
  // Evens by group: 2, 4 | 6, 8, 10 | 12, 14 | 16, 18, 20 | 22, 24 | 26, 28, 30 | 32, 34; 97 and
  // 104 trade 35 for 1 and keep their two. Four groups of two, three of three, 30 rounds each.
  const std::array<int, 6> even = {0, 0, 120, 90, 0, 0};
  EXPECT_EQ(shapes.even.draws, even);
  EXPECT_EQ(shapes.even.marked, 17);
  EXPECT_NEAR(shapes.even.expected[2], 210 * 110976 / 324632.0, 1e-9);
  // Low (1 to 17): groups 0 to 2 all five, group 3 two (16, 17), groups 4 to 6 none; 97 and 104 one.
  const std::array<int, 6> low = {88, 2, 30, 0, 0, 90};
  EXPECT_EQ(shapes.low.draws, low);
  EXPECT_EQ(shapes.even.test.degreesOfFreedom, 5);
  EXPECT_LT(shapes.even.test.p, 1e-6);  // nothing like a fair draw
  EXPECT_LT(shapes.low.test.p, 1e-6);
  // Group g sums to 25g + 15: 15, 40, ... 165, a mean of 90 a round; 97 and 104 sum to 131,
  // 34 less each. 18 900 - 68 = 18 832 over 210 draws.
  EXPECT_NEAR(shapes.sum.mean, 18832.0 / 210, 1e-12);
  // Squares: 30 x (15² + 40² + ... + 165²) = 30 x 74 200, less 2 x 165², plus 2 x 131².
  const double squares = 30 * 74200.0 - 2 * 27225 + 2 * 17161;
  EXPECT_NEAR(shapes.sum.standardDeviation, std::sqrt((squares - 18832.0 * 18832 / 210) / 209), 1e-9);
  EXPECT_DOUBLE_EQ(shapes.sum.fairMean, 90);
  // (89.676 - 90) / (sqrt(450) / sqrt(210)).
  EXPECT_NEAR(shapes.sum.meanDeviation, (18832.0 / 210 - 90) / std::sqrt(450.0 / 210), 1e-9);
  EXPECT_NEAR(shapes.sum.p, std::erfc(std::fabs(shapes.sum.meanDeviation) / std::sqrt(2.0)), 1e-12);
}

TEST(NumberCheck, MatchesOfEveryDrawAgainstChance) {
  // 1 to 5: all five in the 30 draws of group 0, one (the 1) in draws 97 and 104, none elsewhere.
  const NumberCheck check = CheckNumbers(HandMadeStore(), Numbers(5, 3, 1, 4, 2));
  EXPECT_EQ(check.draws, 210);
  const std::array<int, 6> matched = {178, 2, 0, 0, 0, 30};
  EXPECT_EQ(check.matched, matched);
  // 210 x C(5, k) C(30, 5 - k) / 324 632.
  EXPECT_NEAR(check.expected[3], 210 * 4350 / 324632.0, 1e-9);
  EXPECT_NEAR(check.expected[0], 210 * 142506 / 324632.0, 1e-9);
  ASSERT_EQ(check.hits.size(), 30u);
  for (std::size_t h = 0; h < check.hits.size(); ++h) {
    EXPECT_EQ(check.hits[h].drawIndex, 7 * static_cast<int>(h));
    EXPECT_EQ(check.hits[h].matches, 5);
    EXPECT_EQ(check.hits[h].numbers, Numbers(1, 2, 3, 4, 5));
  }

  // 1, 2, 3 of group 0 and 31, 32 of group 6: three in group 0 and in draws 97 and 104 (31, 32
  // and 1), two in the other 28 draws of group 6, none in groups 1 to 5.
  const NumberCheck three = CheckNumbers(HandMadeStore(), Numbers(1, 2, 3, 31, 32));
  const std::array<int, 6> threes = {150, 0, 28, 32, 0, 0};
  EXPECT_EQ(three.matched, threes);
  ASSERT_EQ(three.hits.size(), 32u);
  // Oldest first: 0, 7, ... 91 of group 0, then 97, 98, 104, 105.
  const int order[] = {91, 97, 98, 104, 105};
  for (int h = 0; h < 5; ++h) EXPECT_EQ(three.hits[13 + h].drawIndex, order[h]) << h;
  EXPECT_EQ(three.hits[14].numbers, Numbers(31, 32, 33, 34, 1));

  EXPECT_THROW(CheckNumbers(HandMadeStore(), Numbers(1, 1, 2, 3, 4)), std::invalid_argument);
  EXPECT_THROW(CheckNumbers(HandMadeStore(), Numbers(0, 1, 2, 3, 4)), std::invalid_argument);
}

}  // namespace
}  // namespace tavimar::report
