#pragma once

#include <span>
#include <string>

namespace tavimar::report {

// A draw's figures are called unlikely under a fair draw when chance alone gives them, or any
// further from what it expects, less often than one time in twenty.
inline constexpr double kSignificanceLevel = 0.05;

struct ChiSquaredTest {
  double statistic = 0;  // Pearson's: the sum of (observed - expected)² / expected
  double tested = 0;     // the statistic as compared with the distribution (scaled where it must be)
  int degreesOfFreedom = 0;
  double p = 1;  // the chance of a tested value at least this large under a fair draw
};

// The chance that a chi-squared variable of `degreesOfFreedom` exceeds `value`.
double ChiSquaredUpperTail(double value, int degreesOfFreedom);
// The value that a chi-squared variable exceeds with chance `p`: the critical value at level p.
double ChiSquaredCriticalValue(double p, int degreesOfFreedom);

// Pearson's test of counts against their expected values (all positive), over categories that
// each observation falls into exactly one of: one degree of freedom fewer than categories.
ChiSquaredTest PearsonTest(std::span<const int> observed, std::span<const double> expected);

// Pearson's test of how often each of the 35 numbers was drawn in `draws` draws. A draw holds
// five distinct numbers, so the counts are not those of 5 x draws independent picks: a count
// varies by 6/49 x draws, not 34/245 x draws, and each pair of counts hangs together in the same
// proportion, 30/34. The statistic is scaled by 34/30 before it is compared with 34 degrees of
// freedom; unscaled, a fair draw would average 30 and pass too easily.
ChiSquaredTest NumberCountTest(std::span<const int> counts, int draws);

// "consistent with a fair draw (p = 0.41)", "unlikely under a fair draw (p = 0.003)".
std::string Verdict(double p);
// "p = 0.41": two decimals from 0.1, three below it, and "p < 0.001" under 0.001.
std::string PText(double p);

}  // namespace tavimar::report
