#pragma once

// A small history whose figures are worked out by hand in the tests that use it.

#include <vector>

#include "data/draw_store.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"

namespace tavimar::testing {

inline constexpr int kHandMadeDraws = 210;

// 210 draws, 30 rounds of seven: draw i holds the group g = i mod 7, the numbers 5g + 1 to
// 5g + 5, so that each number comes every seventh draw. Draws 97 and 104 (group 6) hold 1 in
// place of 35.
inline data::DrawStore HandMadeStore() {
  std::vector<data::DrawRecord> draws;
  for (int i = 0; i < kHandMadeDraws; ++i) {
    const int first = 5 * (i % 7) + 1;
    draws.push_back(Numbers(first, first + 1, first + 2, first + 3, first + 4));
  }
  draws[97] = draws[104] = Numbers(31, 32, 33, 34, 1);
  return data::DrawStore(Decoded(BlockOf(draws)));
}

}  // namespace tavimar::testing
