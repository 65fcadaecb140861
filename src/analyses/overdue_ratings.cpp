/*
 * Turns the recent draws into bar heights that grow as a number falls short of its expected share.
 * CountBands splits overlapping spans into separate bands, and RateOverdue sums the weighted
 * shortfalls, lifts negative ratings to zero and scales the result to pixels.
 * ComputeOverdueRatings chains the two, and nothing is kept between calls.
 */
#include "analyses/overdue_ratings.h"

#include <cmath>

#include "analyses/spans.h"

namespace tavimar::analyses {
namespace {

constexpr double kExpectedShare = 1.0 / 7;  // 5 numbers of 35 in each draw
constexpr double kChartPixels = 331;
constexpr double kNoRatingYet = -200.0;  // below any rating

}  // namespace

BandTallies CountBands(const data::DrawStore& store) {
  BandTallies bands{};
  // Band s holds the draws of span s that span s + 1 leaves out.
  Tally newer = SpanTally(store, kOpenSlotSpan);
  // Runs from the shortest span to the longest, so `newer` already holds the counts to take off: 9
  // in span s and 6 in span s + 1 leave 3.
  for (int s = kRatingBands; s >= 1; --s) {
    const Tally span = SpanTally(store, s);
    Tally& band = bands[static_cast<std::size_t>(s - 1)];
    for (std::size_t n = 1; n <= data::kHighestNumber; ++n) band[n] = span[n] - newer[n];
    newer = span;
  }
  return bands;
}

int OverduePixelsPerUnit(double ratingSpan) {
  const int pixels = ratingSpan > 0 ? static_cast<int>(std::trunc(kChartPixels / ratingSpan)) : 0;
  return pixels == 0 ? 1 : pixels;
}

int OverdueBarHeight(double shiftedRating, int pixelsPerUnit) {
  // Truncating a quarter of the height first keeps it a multiple of 4: 1.5 at 33 pixels gives
  // 12.375, then 12, then 48.
  return 4 * static_cast<int>(std::trunc(shiftedRating * (pixelsPerUnit * 0.25)));
}

OverdueRatings RateOverdue(const BandTallies& bands) {
  OverdueRatings r;
  for (int s = 1; s <= kRatingBands; ++s) {
    const Tally& tally = bands[static_cast<std::size_t>(s - 1)];
    const double divisor = BandDivisor(s);
    for (std::size_t n = 1; n <= data::kHighestNumber; ++n)
      r.raw[n] = r.raw[n] - s * (tally[n] / divisor - kExpectedShare);
  }

  r.ratingLow = 0.0;
  r.ratingHigh = kNoRatingYet;
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
    if (r.raw[n] < r.ratingLow) r.ratingLow = r.raw[n];
    if (r.raw[n] > r.ratingHigh) r.ratingHigh = r.raw[n];
  }
  r.shifted = r.raw;
  if (r.ratingLow < 0) {
    // The high and the ratings both subtract the old low, so it is reset last.
    r.ratingHigh = r.ratingHigh - r.ratingLow;
    for (std::size_t n = 1; n <= data::kHighestNumber; ++n) r.shifted[n] = r.raw[n] - r.ratingLow;
    r.ratingLow = 0.0;
  }

  r.pixelsPerUnit = OverduePixelsPerUnit(r.ratingHigh - r.ratingLow);
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n)
    r.heights[n] = OverdueBarHeight(r.shifted[n], r.pixelsPerUnit);
  return r;
}

OverdueRatings ComputeOverdueRatings(const data::DrawStore& store) { return RateOverdue(CountBands(store)); }

}  // namespace tavimar::analyses
