// The chances of a fair draw, against figures counted independently of the library.
#include "report/fair_draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace tavimar::report {
namespace {

// C(35, 5): the sets of five numbers a draw can hold.
constexpr double kSets = 324632;

TEST(FairDraw, MatchesOfFiveNumbersAreHypergeometric) {
  // k of the five chosen among the five drawn: C(5, k) x C(30, 5 - k) of the 324 632 sets.
  const double sets[] = {142506, 5 * 27405, 10 * 4060, 10 * 435, 5 * 30, 1};
  double total = 0;
  for (int k = 0; k <= 5; ++k) {
    EXPECT_NEAR(ChanceOfMarked(5, k), sets[k] / kSets, 1e-15) << k;
    total += ChanceOfMarked(5, k);
  }
  EXPECT_NEAR(total, 1, 1e-14);
  EXPECT_NEAR(ChanceOfMarked(5, 3), 10 * 435 / kSets, 1e-15);  // 0.0134...
}

TEST(FairDraw, EvenAndLowSplitsOfSeventeenNumbers) {
  // 17 of the 35 are even (and 17 are low): k of them, C(17, k) x C(18, 5 - k).
  const double sets[] = {8568, 17 * 3060, 136 * 816, 680 * 153, 2380 * 18, 6188};
  for (int k = 0; k <= 5; ++k) EXPECT_NEAR(ChanceOfMarked(17, k), sets[k] / kSets, 1e-15) << k;
  // Groups too small or too large for some splits.
  EXPECT_EQ(ChanceOfMarked(3, 4), 0);
  EXPECT_EQ(ChanceOfMarked(33, 2), 0);                      // only two numbers lie outside, so at least three are in
  EXPECT_NEAR(ChanceOfMarked(33, 3), 5456 / kSets, 1e-15);  // C(33, 3) x C(2, 2)
  EXPECT_EQ(ChanceOfMarked(35, 5), 1);
  EXPECT_THROW(ChanceOfMarked(36, 1), std::out_of_range);
  EXPECT_THROW(ChanceOfMarked(5, 6), std::out_of_range);
}

TEST(FairDraw, SumOfTheFiveNumbersOverEverySet) {
  // Every one of the 324 632 sets, counted here one by one.
  double sum = 0;
  double squares = 0;
  int sets = 0;
  for (int a = 1; a <= 35; ++a)
    for (int b = a + 1; b <= 35; ++b)
      for (int c = b + 1; c <= 35; ++c)
        for (int d = c + 1; d <= 35; ++d)
          for (int e = d + 1; e <= 35; ++e) {
            const double total = a + b + c + d + e;
            sum += total;
            squares += total * total;
            ++sets;
          }
  ASSERT_EQ(sets, kSets);
  const double mean = sum / sets;
  EXPECT_NEAR(FairSumMean(), mean, 1e-9);
  EXPECT_NEAR(FairSumMean(), 90, 1e-12);
  EXPECT_NEAR(FairSumStandardDeviation(), std::sqrt(squares / sets - mean * mean), 1e-9);
  EXPECT_NEAR(FairSumStandardDeviation(), std::sqrt(450.0), 1e-12);
}

TEST(FairDraw, CountsAndSkipsOfOneNumber) {
  // In 872 draws a number is expected 872 / 7 times, with a binomial spread of 872 x 1/7 x 6/7.
  EXPECT_NEAR(ExpectedCount(872), 124.571428571, 1e-9);
  EXPECT_NEAR(ExpectedCount(208), 5.0 * 208 / 35, 1e-12);
  EXPECT_NEAR(CountStandardDeviation(49), std::sqrt(6.0), 1e-12);
  // Drawn with chance 1/7 each draw, it waits 6 draws between two appearances on average.
  EXPECT_DOUBLE_EQ(kExpectedMeanSkip, 6);
}

}  // namespace
}  // namespace tavimar::report
