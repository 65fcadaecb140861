#pragma once

#include <array>
#include <vector>

#include "data/draw_store.h"

namespace tavimar::report {

// A draw that holds at least this many of the five numbers checked is listed.
inline constexpr int kListedMatches = 3;

// How the draws of the history matched five chosen numbers.
struct NumberCheck {
  data::DrawRecord numbers;
  int draws = 0;
  std::array<int, data::kNumbersPerDraw + 1> matched{};      // draws that held k of them at k
  std::array<double, data::kNumbersPerDraw + 1> expected{};  // by chance: draws x P(k matches)
  struct Hit {
    int drawIndex = 0;
    data::DrawRecord numbers;
    int matches = 0;
  };
  std::vector<Hit> hits;  // the draws with kListedMatches or more, oldest first
};

// `numbers` holds five distinct numbers from 1 to 35 (std::invalid_argument otherwise).
NumberCheck CheckNumbers(const data::DrawStore& store, const data::DrawRecord& numbers);

}  // namespace tavimar::report
