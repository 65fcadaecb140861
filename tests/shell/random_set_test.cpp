// The random generator behind the Random Numbers Generator.
#include "shell/random_set.h"

#include <gtest/gtest.h>

#include <array>

#include "data/draw_record.h"

namespace tavimar::shell {
namespace {

constexpr int kDraws = 350'000;  // 10 000 expected per value

template <typename Draw>
double ChiSquared(Draw draw) {
  std::array<int, 35> counts{};
  for (int i = 0; i < kDraws; ++i) ++counts[static_cast<std::size_t>(draw())];
  const double expected = kDraws / 35.0;
  double sum = 0;
  for (int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

// The chi-squared value with 34 degrees of freedom that a uniform generator exceeds once in a
// thousand runs.
constexpr double kBound = 65.25;

TEST(Random, GivesEachOf35ValuesWithEqualChance) {
  RandomEngine engine(20240521);
  EXPECT_LT(ChiSquared([&] { return Random(engine, 35); }), kBound);

  // The same bound catches the remainder of a small source: 256 values fall on 0..10 eight times
  // and on 11..34 seven times.
  RandomEngine biased(20240521);
  EXPECT_GT(ChiSquared([&] { return static_cast<int>(biased() & 0xFF) % 35; }), kBound);
}

TEST(GenerateRandomSet, FiveDistinctNumbersFrom1To35) {
  RandomEngine engine(7);
  std::array<int, 36> seen{};
  for (int i = 0; i < 2000; ++i) {
    const RandomSet set = GenerateRandomSet(engine);
    ASSERT_TRUE(data::IsValidDraw(data::DrawRecord{set}));
    for (std::uint8_t n : set) ++seen[n];
  }
  for (int n = 1; n <= 35; ++n) EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << n;
  EXPECT_TRUE(data::IsValidDraw(data::DrawRecord{GenerateRandomSet()}));
}

}  // namespace
}  // namespace tavimar::shell
