#include "shell/random_set.h"

#include <algorithm>
#include <chrono>

#include "data/draw_record.h"

namespace tavimar::shell {

int Random(RandomEngine& engine, int n) {
  // The distribution rejects the engine's values that would favour the low results, unlike a
  // plain remainder.
  std::uniform_int_distribution<int> distribution(0, n - 1);
  return distribution(engine);
}

RandomSet GenerateRandomSet(RandomEngine& engine) {
  RandomSet set{};
  for (auto slot = set.begin(); slot != set.end(); ++slot) {
    std::uint8_t v = 0;
    do v = static_cast<std::uint8_t>(Random(engine, data::kHighestNumber) + 1);
    while (std::find(set.begin(), slot, v) != slot);
    *slot = v;
  }
  return set;
}

RandomSet GenerateRandomSet() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  RandomEngine engine(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  return GenerateRandomSet(engine);
}

}  // namespace tavimar::shell
