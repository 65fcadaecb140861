#pragma once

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

}  // namespace tavimar::testing
