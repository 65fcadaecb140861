// Pearson's test and its verdicts: published critical values, a worked statistic, and fair draws.
#include "report/chi_squared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

TEST(ChiSquared, CriticalValuesOfThePublishedTable) {
  struct Case {
    int degreesOfFreedom;
    double p;
    double critical;  // from a printed table of the chi-squared distribution
  };
  const Case cases[] = {{34, 0.05, 48.602}, {34, 0.01, 56.061}, {34, 0.10, 44.903},
                        {5, 0.05, 11.070},  {5, 0.01, 15.086},  {1, 0.05, 3.841}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degreesOfFreedom);
    EXPECT_NEAR(ChiSquaredCriticalValue(c.p, c.degreesOfFreedom), c.critical, 0.0005);
    EXPECT_NEAR(ChiSquaredUpperTail(c.critical, c.degreesOfFreedom), c.p, 0.00005);
  }
  EXPECT_EQ(ChiSquaredUpperTail(0, 34), 1);
}

TEST(ChiSquared, PearsonsStatisticOfWorkedCounts) {
  // (10 - 20)² / 20 + 0 + (30 - 20)² / 20 = 10 over three classes; with 2 degrees of freedom the
  // upper tail is exp(-x / 2).
  const int observed[] = {10, 20, 30};
  const double expected[] = {20, 20, 20};
  const ChiSquaredTest test = PearsonTest(observed, expected);
  EXPECT_DOUBLE_EQ(test.statistic, 10);
  EXPECT_DOUBLE_EQ(test.tested, 10);
  EXPECT_EQ(test.degreesOfFreedom, 2);
  EXPECT_NEAR(test.p, std::exp(-5.0), 1e-12);
  EXPECT_THROW(PearsonTest(std::span(observed, 2), expected), std::invalid_argument);
}

TEST(ChiSquared, NumberCountsAreScaledByThirtyFourThirtieths) {
  // 208 draws: 30 of the numbers 30 times, 5 of them 28 times (1040 in all). Against 208 / 7:
  // 30 x (2/7)² / (208/7) + 5 x (-12/7)² / (208/7) = (30 x 4 + 5 x 144) / 1456 = 840 / 1456.
  std::array<int, 35> counts;
  counts.fill(30);
  std::fill(counts.begin(), counts.begin() + 5, 28);
  const ChiSquaredTest test = NumberCountTest(counts, 208);
  EXPECT_NEAR(test.statistic, 840.0 / 1456, 1e-12);
  EXPECT_NEAR(test.tested, 840.0 / 1456 * 34 / 30, 1e-12);
  EXPECT_EQ(test.degreesOfFreedom, 34);
  EXPECT_DOUBLE_EQ(test.p, ChiSquaredUpperTail(test.tested, 34));
}

// Fair draws, many times over: the scaled statistic behaves as chi-squared with 34 degrees of
// freedom, and one test in twenty calls them unlikely; the plain one averages 30, not 34.
TEST(ChiSquared, FairDrawsPassNineteenTimesInTwenty) {
  std::mt19937 random(20240519);
  std::array<int, 35> numbers;
  std::iota(numbers.begin(), numbers.end(), 0);
  constexpr int kHistories = 4000;
  constexpr int kDraws = 208;
  double plainSum = 0;
  double scaledSum = 0;
  int unlikely = 0;
  for (int h = 0; h < kHistories; ++h) {
    std::array<int, 35> counts{};
    for (int d = 0; d < kDraws; ++d) {
      // The first five of a partial shuffle: five distinct numbers, each set as likely.
      for (int k = 0; k < 5; ++k) {
        std::swap(numbers[k], numbers[std::uniform_int_distribution<int>(k, 34)(random)]);
        ++counts[numbers[k]];
      }
    }
    const ChiSquaredTest test = NumberCountTest(counts, kDraws);
    plainSum += test.statistic;
    scaledSum += test.tested;
    unlikely += test.p < kSignificanceLevel ? 1 : 0;
  }
  // The mean of 4000 has a standard error near 0.12 for either.
  EXPECT_NEAR(plainSum / kHistories, 30, 0.6);
  EXPECT_NEAR(scaledSum / kHistories, 34, 0.7);
  // 5 % of 4000 is 200, give or take 14.
  EXPECT_NEAR(unlikely, 200, 45);
}

TEST(ChiSquared, VerdictsInPlainWords) {
  struct Case {
    double p;
    const char* verdict;
  };
  const Case cases[] = {
      {0.41, "consistent with a fair draw (p = 0.41)"},    {0.003, "unlikely under a fair draw (p = 0.003)"},
      {1.0, "consistent with a fair draw (p = 1.00)"},     {0.1, "consistent with a fair draw (p = 0.10)"},
      {0.0832, "consistent with a fair draw (p = 0.083)"}, {0.05, "consistent with a fair draw (p = 0.050)"},
      {0.047, "unlikely under a fair draw (p = 0.047)"},   {0.0004, "unlikely under a fair draw (p < 0.001)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Verdict(c.p), c.verdict) << c.p;
}

}  // namespace
}  // namespace tavimar::report
