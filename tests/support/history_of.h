#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/draw_history.h"

namespace tavimar::testing {

// A history of exactly these draws, oldest first (at least 208 of them), with the header and the
// ring laid out as the block format has them.
inline data::DrawHistory HistoryOf(const std::vector<data::DrawRecord>& draws) {
  const int count = static_cast<int>(draws.size());
  std::vector<std::uint8_t> block(data::BlockSize(count));
  block[0] = static_cast<std::uint8_t>((count - 1) % data::kRingSize + 1);
  block[1] = static_cast<std::uint8_t>((count - 1) / data::kRingSize);
  for (int j = 0; j < count; ++j) {
    const auto& numbers = draws[static_cast<std::size_t>(j)].numbers;
    std::copy(numbers.begin(), numbers.end(), block.begin() + data::kArchiveOffset + 5 * static_cast<std::size_t>(j));
    if (j >= count - data::kRingSize) {
      std::copy(numbers.begin(), numbers.end(), block.begin() + 5 * static_cast<std::size_t>(j % data::kRingSize + 1));
    }
  }
  return data::DrawHistory::FromBlock(block);
}

// `count` draws of which only those at the DrawIndexes `appearances` hold `number`.
inline data::DrawHistory HistoryWith(int number, int count, const std::vector<int>& appearances) {
  data::DrawRecord without;
  for (int n = 1, k = 0; k < data::kNumbersPerDraw; ++n) {
    if (n != number) without.numbers[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
  }
  data::DrawRecord with = without;
  with.numbers[2] = static_cast<std::uint8_t>(number);
  std::vector<data::DrawRecord> draws(static_cast<std::size_t>(count), without);
  for (int i : appearances) draws[static_cast<std::size_t>(i)] = with;
  return HistoryOf(draws);
}

}  // namespace tavimar::testing
