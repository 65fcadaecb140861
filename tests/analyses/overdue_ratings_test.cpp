// The 'OVERDUE' ratings: five weighted bands of the newest draws, shifted and scaled to bars.
#include "analyses/overdue_ratings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "data/built_in_history.h"
#include "support/draw_records.h"
#include "support/store_with_recent.h"

namespace tavimar::analyses {
namespace {

using testing::Numbers;

TEST(OverdueScale, PixelsPerUnitAndBarHeights) {
  // A rating span of 4.6 gives 71 pixels a unit; a shifted rating of 4.6 stands 324 pixels high,
  // 4 x trunc(4.6 x 17.75).
  EXPECT_EQ(OverduePixelsPerUnit(4.6), 71);
  EXPECT_EQ(OverdueBarHeight(4.6, 71), 324);
  struct Case {
    double span;
    int pixelsPerUnit;
  };
  const Case cases[] = {{331.0, 1}, {400.0, 1}, {0.0, 1}, {1.0, 331}, {10.0, 33}};
  for (const Case& c : cases) EXPECT_EQ(OverduePixelsPerUnit(c.span), c.pixelsPerUnit) << c.span;
  EXPECT_EQ(OverdueBarHeight(0.0, 71), 0);
  EXPECT_EQ(OverdueBarHeight(0.05, 71), 0);    // 0.8875 truncates to 0
  EXPECT_EQ(OverdueBarHeight(0.06, 71), 4);    // 1.065
  EXPECT_EQ(OverdueBarHeight(1.0, 331), 328);  // 82.75: the coldest bar is at most 328 high
}

TEST(CountBands, SplitsTheNewestDrawsIntoBandsOfTheirOwnLength) {
  const data::DrawStore store(data::BuiltInHistory());
  const BandTallies bands = CountBands(store);
  const int draws[] = {104, 52, 28, 12, 12};
  const int first[] = {1, 105, 157, 185, 197};
  for (int s = 1; s <= kRatingBands; ++s) {
    const Tally& band = bands[s - 1];
    EXPECT_EQ(std::accumulate(band.begin(), band.end(), 0), 5 * draws[s - 1]) << s;
    int with17 = 0;
    for (int i = first[s - 1]; i < first[s - 1] + draws[s - 1]; ++i) with17 += store.Recent(i).Contains(17) ? 1 : 0;
    EXPECT_EQ(band[17], with17) << s;
  }
}

TEST(RateOverdue, WeighsEachBandAgainstItsDivisor) {
  // 35 is never drawn, 7 is in every draw of the newest band only, 1..5 elsewhere.
  const data::DrawStore store = testing::StoreWithRecent(
      [](int entry) { return entry >= 197 ? Numbers(7, 8, 9, 10, 11) : Numbers(1, 2, 3, 4, 5); });
  const OverdueRatings ratings = ComputeOverdueRatings(store);
  const double share = 1.0 / 7;
  // Never drawn: the largest possible raw rating, 1/7 x (1 + 2 + 3 + 4 + 5).
  EXPECT_NEAR(ratings.raw[35], 15.0 / 7, 1e-12);
  EXPECT_NEAR(ratings.raw[35], 2.142857, 1e-6);
  // In all 12 draws of band 5: that band alone takes off 5 x (12/6 - 1/7) = 9.2857...
  EXPECT_NEAR(ratings.raw[7], 10.0 / 7 - 5 * (12.0 / 6 - share), 1e-12);
  // In every draw of bands 1 to 4: band 3 holds 28 draws but is divided by 26.
  EXPECT_NEAR(ratings.raw[1], -(1 - share) - 2 * (1 - share) - 3 * (28.0 / 26 - share) - 4 * (1 - share) + 5 * share,
              1e-12);
}

TEST(RateOverdue, ShiftsTheLowestRatingToZero) {
  const OverdueRatings ratings = ComputeOverdueRatings(data::DrawStore(data::BuiltInHistory()));
  // Every draw gives 5 counts to each band; bands 3 and 5 are divided by less than their length.
  double sum = 0;
  for (int n = 1; n <= 35; ++n) sum += ratings.raw[n];
  EXPECT_NEAR(sum, -5 * (3 * (28.0 / 26 - 1) + 5 * (12.0 / 6 - 1)), 1e-9);

  const auto lowest = std::min_element(ratings.raw.begin() + 1, ratings.raw.end());
  const auto highest = std::max_element(ratings.raw.begin() + 1, ratings.raw.end());
  EXPECT_EQ(ratings.ratingLow, 0.0);
  EXPECT_DOUBLE_EQ(ratings.ratingHigh, *highest - *lowest);
  EXPECT_EQ(ratings.shifted[lowest - ratings.raw.begin()], 0.0);
  EXPECT_EQ(ratings.heights[lowest - ratings.raw.begin()], 0);
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    EXPECT_DOUBLE_EQ(ratings.shifted[n], ratings.raw[n] - *lowest);
    EXPECT_EQ(ratings.heights[n], OverdueBarHeight(ratings.shifted[n], ratings.pixelsPerUnit));
    EXPECT_EQ(ratings.heights[n] % 4, 0);
    EXPECT_LE(ratings.heights[n], 328);
  }
}

TEST(RateOverdue, EqualRatingsGiveBarsOfHeightZero) {
  BandTallies bands{};
  for (Tally& band : bands) band.fill(3);
  const OverdueRatings ratings = RateOverdue(bands);
  EXPECT_EQ(ratings.ratingHigh, ratings.ratingLow);
  EXPECT_EQ(ratings.pixelsPerUnit, 1);
  for (int n = 1; n <= 35; ++n) EXPECT_EQ(ratings.heights[n], 0) << n;
}

}  // namespace
}  // namespace tavimar::analyses
