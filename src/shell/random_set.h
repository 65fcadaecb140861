#pragma once

#include <array>
#include <cstdint>
#include <random>

namespace tavimar::shell {

// Five distinct numbers from 1 to 35, in the order drawn until a paint sorts them.
using RandomSet = std::array<std::uint8_t, 5>;

using RandomEngine = std::mt19937_64;

// 0 .. n - 1, each equally likely (n at least 1).
int Random(RandomEngine& engine, int n);

// Five distinct numbers drawn from `engine`: each slot draws until it differs from the slots
// before it, so every number is equally likely in every slot given the ones before.
RandomSet GenerateRandomSet(RandomEngine& engine);
// The same from a generator seeded anew from the time of day.
RandomSet GenerateRandomSet();

}  // namespace tavimar::shell
