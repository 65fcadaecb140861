/*
 * Turns counts into the chance that a fair draw strays at least as far, and words that chance as a
 * verdict. PearsonTest sums the squared gaps and takes the upper tail; NumberCountTest runs it
 * with equal expected counts, then rescales the statistic and takes the tail again. Verdict
 * compares the unrounded chance with the level and leaves its digits to PText.
 */
#include "report/chi_squared.h"

#include <cstdio>
#include <stdexcept>
#include <vector>

#include "data/draw_record.h"
#include "report/boost_math.h"
#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

constexpr int kNumbers = data::kHighestNumber;
constexpr int kDrawn = data::kNumbersPerDraw;
// The share of a fair draw's Pearson statistic over the numbers that 5 x draws independent picks
// would give: (35 - 5) / (35 - 1).
constexpr double kDependentShare = static_cast<double>(kNumbers - kDrawn) / (kNumbers - 1);

}  // namespace

double ChiSquaredUpperTail(double value, int degreesOfFreedom) {
  if (value <= 0) return 1;
  // The complement computes the tail directly; 1 minus the lower part would lose a small tail to
  // rounding.
  return boost::math::cdf(
      boost::math::complement(boost::math::chi_squared_distribution<double>(degreesOfFreedom), value));
}

double ChiSquaredCriticalValue(double p, int degreesOfFreedom) {
  return boost::math::quantile(
      boost::math::complement(boost::math::chi_squared_distribution<double>(degreesOfFreedom), p));
}

ChiSquaredTest PearsonTest(std::span<const int> observed, std::span<const double> expected) {
  if (observed.size() != expected.size() || observed.size() < 2)
    throw std::invalid_argument("PearsonTest: needs as many expected counts as observed ones, two or more");
  ChiSquaredTest test;
  for (std::size_t i = 0; i < observed.size(); ++i) {
    const double away = observed[i] - expected[i];
    test.statistic += away * away / expected[i];
  }
  test.tested = test.statistic;
  test.degreesOfFreedom = static_cast<int>(observed.size()) - 1;
  test.p = ChiSquaredUpperTail(test.tested, test.degreesOfFreedom);
  return test;
}

ChiSquaredTest NumberCountTest(std::span<const int> counts, int draws) {
  const std::vector<double> expected(counts.size(), ExpectedCount(draws));
  ChiSquaredTest test = PearsonTest(counts, expected);
  // PearsonTest left the p of the unscaled statistic, so p has to follow this line: a statistic of
  // 30 becomes 34 here.
  test.tested = test.statistic / kDependentShare;
  test.p = ChiSquaredUpperTail(test.tested, test.degreesOfFreedom);
  return test;
}

std::string PText(double p) {
  if (p < 0.001) return "p < 0.001";
  char text[16];
  // The digits are chosen before rounding, so 0.0996 prints as 0.100.
  std::snprintf(text, sizeof text, "p = %.*f", p < 0.1 ? 3 : 2, p);
  return text;
}

std::string Verdict(double p) {
  return std::string(p < kSignificanceLevel ? "unlikely under a fair draw" : "consistent with a fair draw") + " (" +
         PText(p) + ")";
}

}  // namespace tavimar::report
