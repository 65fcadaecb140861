#pragma once

#include "data/draw_record.h"

namespace tavimar::report {

// What chance alone gives when each draw is five distinct numbers of 35, every set of five as
// likely as any other and each draw independent of the ones before it.

// The share of draws that hold any one number: 5 in 35.
inline constexpr double kNumberShare = static_cast<double>(data::kNumbersPerDraw) / data::kHighestNumber;
// The mean run of draws without a number between two of its appearances: (1 - 1/7) / (1/7).
inline constexpr double kExpectedMeanSkip = (1 - kNumberShare) / kNumberShare;

// How often a number is drawn in `draws` draws on average, 5 x draws / 35, and the standard
// deviation of that count (binomial: in or not in each draw).
double ExpectedCount(int draws);
double CountStandardDeviation(int draws);

// The chance that exactly `k` (0..5) of the five numbers drawn are among `marked` (0..35) given
// numbers: hypergeometric.
double ChanceOfMarked(int marked, int k);

// The sum of the five numbers of a draw: its exact mean, 90, and standard deviation, sqrt(450).
double FairSumMean();
double FairSumStandardDeviation();

}  // namespace tavimar::report
