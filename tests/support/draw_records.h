/*
 * Builds a draw record from five plain ints, kept in the order given and each narrowed to a byte.
 */
#pragma once

#include <cstdint>

#include "data/draw_record.h"

namespace tavimar::testing {

inline data::DrawRecord Numbers(int a, int b, int c, int d, int e) {
  return {{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(c),
           static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(e)}};
}

}  // namespace tavimar::testing
