#include "report/number_check.h"

#include <cstdint>
#include <stdexcept>

#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

// Bit n for number n.
std::uint64_t MaskOf(const data::DrawRecord& record) {
  std::uint64_t mask = 0;
  for (const std::uint8_t n : record.numbers) mask |= std::uint64_t{1} << n;
  return mask;
}

int MatchesOf(const data::DrawRecord& draw, std::uint64_t chosen) {
  int matches = 0;
  for (const std::uint8_t n : draw.numbers) matches += static_cast<int>((chosen >> n) & 1);
  return matches;
}

}  // namespace

NumberCheck CheckNumbers(const data::DrawStore& store, const data::DrawRecord& numbers) {
  if (!data::IsValidDraw(numbers)) throw std::invalid_argument("CheckNumbers: not five distinct numbers from 1 to 35");
  NumberCheck check;
  check.numbers = numbers;
  check.draws = store.DrawCount();
  const std::uint64_t chosen = MaskOf(numbers);
  for (int i = 0; i < check.draws; ++i) {
    const data::DrawRecord& draw = store.Archive(i);
    const int matches = MatchesOf(draw, chosen);
    ++check.matched[static_cast<std::size_t>(matches)];
    if (matches >= kListedMatches) check.hits.push_back({i, draw, matches});
  }
  for (int k = 0; k <= data::kNumbersPerDraw; ++k) {
    check.expected[static_cast<std::size_t>(k)] = check.draws * ChanceOfMarked(data::kNumbersPerDraw, k);
  }
  return check;
}

}  // namespace tavimar::report
