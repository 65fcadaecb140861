#include "report/number_habits.h"

#include <algorithm>

#include "analyses/overdue_ratings.h"

namespace tavimar::report {
namespace {

std::string WithoutLeadingBlanks(const std::string& text) {
  // Text of blanks alone makes the search return npos, which substr would reject with an
  // exception; capped at the size, it gives an empty string.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The skips of every number in one pass over the history.
void MeasureSkips(const data::DrawStore& store, AllNumberHabits& habits) {
  std::array<int, data::kHighestNumber + 1> next{};  // the draw after its last appearance
  std::array<int, data::kHighestNumber + 1> appearances{};
  std::array<long long, data::kHighestNumber + 1> skipSum{};
  const int drawCount = store.DrawCount();
  for (int i = 0; i < drawCount; ++i) {
    for (const std::uint8_t n : store.Archive(i).numbers) {
      const int skip = i - next[n];
      // The run before the first appearance is a skip too, but not one between two appearances.
      if (appearances[n] > 0) skipSum[n] += skip;
      habits[n].longestSkip = std::max(habits[n].longestSkip, skip);
      ++appearances[n];
      next[n] = i + 1;
    }
  }
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
    NumberHabits& number = habits[n];
    number.currentSkip = drawCount - next[n];
    number.longestSkip = std::max(number.longestSkip, number.currentSkip);
    if (appearances[n] > 1) number.meanSkip = static_cast<double>(skipSum[n]) / (appearances[n] - 1);
  }
}

}  // namespace

AllNumberHabits NumberHabitsOf(const data::DrawStore& store) {
  AllNumberHabits habits{};
  MeasureSkips(store, habits);
  const analyses::OverdueRatings ratings = analyses::ComputeOverdueRatings(store);
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    const auto at = static_cast<std::size_t>(n);  // the number's entry, 1 to 35
    NumberHabits& number = habits[at];
    number.overdue = analyses::OverdueScaleReading(ratings.heights[at]);
    const analyses::Regression regression = analyses::ComputeRegression(store, n);
    for (int p = 1; p <= analyses::kRegressionSpans; ++p) {
      number.regressionFactors[static_cast<std::size_t>(p - 1)] =
          WithoutLeadingBlanks(regression.Span(p).regFactorText);
    }
  }
  return habits;
}

}  // namespace tavimar::report
