#include "shell/random_set.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace tavimar::shell {

RandomSet GenerateRandomSet(std::uint64_t seed) {
  std::mt19937_64 engine(seed);
  std::uniform_int_distribution<int> random35(0, 34);
  RandomSet set{};
  for (std::size_t slot = 0; slot < set.size(); ++slot) {
    std::uint8_t v = 0;
    do v = static_cast<std::uint8_t>(random35(engine) + 1);
    while (std::find(set.begin(), set.begin() + static_cast<std::ptrdiff_t>(slot), v) !=
           set.begin() + static_cast<std::ptrdiff_t>(slot));
    set[slot] = v;
  }
  return set;
}

RandomSet GenerateRandomSet() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return GenerateRandomSet(
      static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

}  // namespace tavimar::shell
