#pragma once

#include <array>
#include <optional>
#include <string>

#include "analyses/regression.h"
#include "data/draw_store.h"

namespace tavimar::report {

// One number's runs of draws without it, and its figures on the 'OVERDUE' Chart and the
// Regression Analyzer.
struct NumberHabits {
  int currentSkip = 0;             // draws since it was last drawn (all draws if it never was)
  int longestSkip = 0;             // the longest run of draws without it, the current one included
  std::optional<double> meanSkip;  // the mean skip between two of its appearances; none if it came once or never
  double overdue = 0;              // its rating on the chart's 0 to 10 scale
  // The regression factor of each of the five spans, 208 to 12 draws, as the screen prints it
  // without the blanks in front ("3.10", "-0.85", "---.--").
  std::array<std::string, analyses::kRegressionSpans> regressionFactors;
};

// By number, 1..35; entry 0 unused.
using AllNumberHabits = std::array<NumberHabits, data::kHighestNumber + 1>;

AllNumberHabits NumberHabitsOf(const data::DrawStore& store);

}  // namespace tavimar::report
