#pragma once

#include <array>

#include "analyses/tally.h"
#include "data/draw_store.h"

namespace tavimar::analyses {

// The 'OVERDUE' ratings weigh five consecutive bands of RecentDraws, band s (1..5) from
// SpanStart(s) to SpanStart(s + 1) - 1, with weight s: the newest band weighs most.
inline constexpr int kRatingBands = 5;
using BandTallies = std::array<Tally, kRatingBands>;  // band s at s - 1

// By number, 1..35; entry 0 unused.
using Ratings = std::array<double, data::kHighestNumber + 1>;

struct OverdueRatings {
  Ratings raw{};      // positive: drawn less often than its share of 1 in 7, negative: more often
  Ratings shifted{};  // the same moved up so that the lowest is 0
  double ratingLow = 0;
  double ratingHigh = 0;
  int pixelsPerUnit = 1;
  std::array<int, data::kHighestNumber + 1> heights{};  // bar heights in pixels, multiples of 4
};

// How often each number was drawn in each band of RecentDraws.
BandTallies CountBands(const data::DrawStore& store);

// Each band takes off the weighted excess of the number's count over its expected share, the
// count taken against the band's divisor (half its span's length, not its own number of draws).
OverdueRatings RateOverdue(const BandTallies& bands);

OverdueRatings ComputeOverdueRatings(const data::DrawStore& store);

// 331 pixels over the span of the shifted ratings, truncated, at least 1. When every rating is
// the same there is no span, and every bar is 0 high at that 1.
int OverduePixelsPerUnit(double ratingSpan);
int OverdueBarHeight(double shiftedRating, int pixelsPerUnit);

// The chart's scale reads 0 to 10 at this many pixels a unit: a bar's height over it is the
// number's rating as the screen shows it.
inline constexpr int kOverduePixelsPerScaleUnit = 33;
constexpr double OverdueScaleReading(int barHeight) {
  return static_cast<double>(barHeight) / kOverduePixelsPerScaleUnit;
}

}  // namespace tavimar::analyses
