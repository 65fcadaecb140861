#pragma once

#include <optional>

#include "data/draw_record.h"

namespace tavimar::analyses {

// The map of the Patterns screen: one column per draw of RecentDraws 1..208, three pixels apart
// from x = 8 (the oldest) to x = 629 (the newest), and one row per number, 1 at the top.
constexpr int MapColumn(int entry) { return 3 * entry + 5; }
// The mark of a number is five pixels tall, from this y down.
inline constexpr int kMarkHeight = 5;
constexpr int MarkTop(int number) { return 9 * number + 32; }

// The rows' click bands, nine pixels each, cover y = 38..352 without gaps, whatever the x.
inline constexpr int kFirstBandTop = 38;
inline constexpr int kBandHeight = 9;
inline constexpr int kLastBandBottom = kFirstBandTop + data::kHighestNumber * kBandHeight - 1;

// The number whose row a click at height y picks, if any.
constexpr std::optional<int> NumberOfClickBand(int y) {
  if (y < kFirstBandTop || y > kLastBandBottom) return std::nullopt;
  return (y - kFirstBandTop) / kBandHeight + 1;
}

}  // namespace tavimar::analyses
