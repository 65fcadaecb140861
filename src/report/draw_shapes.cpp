/*
 * Sorts the stored draws by how many of their numbers are even and how many low, adds up each
 * draw's numbers, and compares the results with a fair draw. The expectations are set first, one
 * pass over the store fills the counts and running totals, and the tests come last because they
 * need the finished counts.
 */
#include "report/draw_shapes.h"

#include <cmath>
#include <span>

#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

ShapeSplit Expect(int marked, int drawCount) {
  ShapeSplit split;
  split.marked = marked;
  for (int k = 0; k <= data::kNumbersPerDraw; ++k)
    split.expected[static_cast<std::size_t>(k)] = drawCount * ChanceOfMarked(marked, k);
  return split;
}

void Test(ShapeSplit& split) { split.test = PearsonTest(split.draws, split.expected); }

}  // namespace

DrawShapes DrawShapesOf(const data::DrawStore& store) {
  const int drawCount = store.DrawCount();
  DrawShapes shapes{Expect(kEvenNumbers, drawCount), Expect(kLowNumbers, drawCount), {}};
  double sum = 0;
  double squares = 0;
  for (int i = 0; i < drawCount; ++i) {
    std::size_t even = 0;
    std::size_t low = 0;
    int total = 0;
    for (const std::uint8_t n : store.Archive(i).numbers) {
      even += n % 2 == 0 ? 1 : 0;
      low += n <= kHighestLow ? 1 : 0;
      total += n;
    }
    ++shapes.even.draws[even];
    ++shapes.low.draws[low];
    sum += total;
    squares += static_cast<double>(total) * total;
  }
  Test(shapes.even);
  Test(shapes.low);

  SumFigures& sums = shapes.sum;
  sums.mean = sum / drawCount;
  // From the running totals, without a second pass: sums of 80 and 100 give 16400 - 180 x 90 =
  // 200, over 1, so about 14.14. Needs at least two draws.
  sums.standardDeviation = std::sqrt((squares - sum * sums.mean) / (drawCount - 1));
  sums.fairMean = FairSumMean();
  sums.fairStandardDeviation = FairSumStandardDeviation();
  // Over hundreds of draws the mean of the sums is as good as normal.
  sums.meanDeviation = (sums.mean - sums.fairMean) / (sums.fairStandardDeviation / std::sqrt(drawCount));
  // Both tails of the normal distribution: a deviation of 1.96 either way gives about 0.05.
  sums.p = std::erfc(std::fabs(sums.meanDeviation) / std::sqrt(2.0));
  return shapes;
}

}  // namespace tavimar::report
