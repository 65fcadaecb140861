#include "shell/random_set.h"

#include <chrono>

#include "data/number_set.h"

namespace tavimar::shell {

int Random(RandomEngine& engine, int n) {
  // The distribution rejects the engine's values that would favour the low results, unlike a
  // plain remainder.
  std::uniform_int_distribution<int> distribution(0, n - 1);
  return distribution(engine);
}

RandomSet GenerateRandomSet(RandomEngine& engine) {
  RandomSet set{};
  data::NumberSet drawn;
  for (std::uint8_t& slot : set) {
    // A number drawn before is drawn again.
    do slot = static_cast<std::uint8_t>(Random(engine, data::kHighestNumber) + 1);
    while (drawn.Insert(slot) != data::NumberSet::Insertion::Added);
  }
  return set;
}

RandomSet GenerateRandomSet() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  RandomEngine engine(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
  return GenerateRandomSet(engine);
}

}  // namespace tavimar::shell
