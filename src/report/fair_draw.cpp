#include "report/fair_draw.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "report/boost_math.h"

namespace tavimar::report {
namespace {

constexpr int kNumbers = data::kHighestNumber;
constexpr int kDrawn = data::kNumbersPerDraw;

}  // namespace

double ExpectedCount(int draws) { return static_cast<double>(kDrawn) * draws / kNumbers; }

double CountStandardDeviation(int draws) { return std::sqrt(draws * kNumberShare * (1 - kNumberShare)); }

double ChanceOfMarked(int marked, int k) {
  if (marked < 0 || marked > kNumbers || k < 0 || k > kDrawn) throw std::out_of_range("ChanceOfMarked: no such count");
  const int fewest = std::max(0, kDrawn - (kNumbers - marked));
  if (k < fewest || k > std::min(kDrawn, marked)) return 0;
  const boost::math::hypergeometric_distribution<double> draw(static_cast<unsigned>(marked), kDrawn, kNumbers);
  return boost::math::pdf(draw, static_cast<unsigned>(k));
}

// Five numbers of 1..35 drawn without replacement: the mean is five times the mean of 1..35, the
// variance five times its variance (35² - 1) / 12, less the finite-population share (35 - 5) / (35 - 1).
double FairSumMean() { return kDrawn * (kNumbers + 1) / 2.0; }

double FairSumStandardDeviation() {
  const double variance = (static_cast<double>(kNumbers) * kNumbers - 1) / 12;
  return std::sqrt(kDrawn * variance * (kNumbers - kDrawn) / (kNumbers - 1));
}

}  // namespace tavimar::report
