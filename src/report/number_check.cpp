/*
 * Compares five chosen numbers with every draw of a store, counts the draws by their matches and
 * lists the better ones. The choice is validated first, so a bad one throws before any draw is
 * read.
 */
#include "report/number_check.h"

#include <cstdint>
#include <stdexcept>

#include "data/number_set.h"
#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

int MatchesOf(const data::DrawRecord& draw, const data::NumberSet& chosen) {
  int matches = 0;
  for (const std::uint8_t n : draw.numbers) matches += chosen.Contains(n) ? 1 : 0;
  return matches;
}

}  // namespace

NumberCheck CheckNumbers(const data::DrawStore& store, const data::DrawRecord& numbers) {
  data::NumberSet chosen;
  for (const std::uint8_t n : numbers.numbers) {
    if (chosen.Insert(n) != data::NumberSet::Insertion::Added)
      throw std::invalid_argument("CheckNumbers: not five distinct numbers from 1 to 35");
  }
  NumberCheck check;
  check.numbers = numbers;
  check.draws = store.DrawCount();
  for (int i = 0; i < check.draws; ++i) {
    const data::DrawRecord& draw = store.Archive(i);
    const int matches = MatchesOf(draw, chosen);
    // matches runs from 0 to 5, which is why the array has one entry more than a draw has numbers.
    ++check.matched[static_cast<std::size_t>(matches)];
    // The index rises through the loop, which keeps the hits oldest first.
    if (matches >= kListedMatches) check.hits.push_back({i, draw, matches});
  }
  for (int k = 0; k <= data::kNumbersPerDraw; ++k) {
    check.expected[static_cast<std::size_t>(k)] = check.draws * ChanceOfMarked(data::kNumbersPerDraw, k);
  }
  return check;
}

}  // namespace tavimar::report
