#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "data/number_set.h"

namespace tavimar::data {

inline constexpr int kNumbersPerDraw = 5;

// The five numbers of one draw, number k (1..5) at index k - 1, in stored order (not always
// ascending). All zeros stand for a draw whose numbers are not known yet.
struct DrawRecord {
  std::array<std::uint8_t, kNumbersPerDraw> numbers{};

  constexpr std::uint8_t Number(int k) const {
    if (k < 1 || k > kNumbersPerDraw) throw std::out_of_range("DrawRecord::Number: k is not 1 to 5");
    return numbers[static_cast<std::size_t>(k - 1)];
  }
  constexpr bool Contains(int n) const { return std::find(numbers.begin(), numbers.end(), n) != numbers.end(); }
  friend constexpr bool operator==(const DrawRecord&, const DrawRecord&) = default;
};

// Five distinct numbers from 1 to 35, in any order.
constexpr bool IsValidDraw(const DrawRecord& record) {
  NumberSet numbers;
  for (const std::uint8_t n : record.numbers) {
    if (numbers.Insert(n) != NumberSet::Insertion::Added) return false;
  }
  return true;
}

}  // namespace tavimar::data
