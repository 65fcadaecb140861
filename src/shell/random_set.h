#pragma once

#include <array>
#include <cstdint>

namespace tavimar::shell {

// Five distinct numbers from 1 to 35, in the order drawn until a paint sorts them.
using RandomSet = std::array<std::uint8_t, 5>;

// Draws a new set from a generator seeded with `seed`.
RandomSet GenerateRandomSet(std::uint64_t seed);
// Draws a new set from a generator seeded from the time of day.
RandomSet GenerateRandomSet();

}  // namespace tavimar::shell
