#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "data/draw_history.h"

namespace tavimar::data {

inline constexpr std::size_t kBuiltInBlockSize = 5406;

// The draw history the program ships with: 872 draws from October 4, 1991 to August 1, 1997.
std::span<const std::uint8_t, kBuiltInBlockSize> BuiltInHistoryBlock();
DrawHistory BuiltInHistory();

}  // namespace tavimar::data
