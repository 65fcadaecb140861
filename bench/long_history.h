#pragma once

// Histories longer than the built-in one, for the benchmarks of the screens that read them all.

#include <cstdint>
#include <utility>

#include "data/built_in_history.h"
#include "data/draw_store.h"

namespace tavimar::bench {

// The built-in history followed by plausible draws up to `drawCount`, the same every run.
inline data::DrawStore LongStore(int drawCount) {
  data::DrawHistory history = data::BuiltInHistory();
  std::uint32_t seed = 12345;
  while (history.DrawCount() < drawCount) {
    data::DrawRecord record;
    for (int k = 0; k < data::kNumbersPerDraw;) {
      seed = seed * 1103515245u + 12345u;
      const auto n = static_cast<std::uint8_t>(seed >> 16) % data::kHighestNumber + 1;
      if (!record.Contains(n)) record.numbers[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
    }
    history.Append(record);
  }
  return data::DrawStore(std::move(history));
}

// The built-in history for 0, else a long one of that many draws.
inline data::DrawStore StoreOf(int drawCount) {
  return drawCount > 0 ? LongStore(drawCount) : data::DrawStore(data::BuiltInHistory());
}

}  // namespace tavimar::bench
