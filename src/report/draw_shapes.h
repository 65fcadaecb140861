#pragma once

#include <array>

#include "data/draw_store.h"
#include "report/chi_squared.h"

namespace tavimar::report {

// How many of a draw's five numbers are even (2, 4, ... 34), and how many low (1 to 17).
inline constexpr int kEvenNumbers = data::kHighestNumber / 2;  // 17
inline constexpr int kHighestLow = 17;
inline constexpr int kLowNumbers = kHighestLow;

// The draws by how many of their numbers belong to a group of `marked` numbers, 0 to 5.
struct ShapeSplit {
  int marked = 0;
  std::array<int, data::kNumbersPerDraw + 1> draws{};        // draws with k of them at k
  std::array<double, data::kNumbersPerDraw + 1> expected{};  // the hypergeometric expectation
  ChiSquaredTest test;                                       // over the six classes
};

// The sums of the five numbers of each draw.
struct SumFigures {
  double mean = 0;
  double standardDeviation = 0;  // of the sums, with the draws less one as divisor
  double fairMean = 0;
  double fairStandardDeviation = 0;
  double meanDeviation = 0;  // how many standard errors of a fair draw the mean lies from 90
  double p = 1;              // the chance of a mean at least this far from 90, either way
};

struct DrawShapes {
  ShapeSplit even;
  ShapeSplit low;
  SumFigures sum;
};

// Over every draw of the history.
DrawShapes DrawShapesOf(const data::DrawStore& store);

}  // namespace tavimar::report
