/*
 * Decodes blocks of bytes into draw histories and checks which are taken and with what reason the
 * others are refused. The tests start from the built-in block or a synthetic one, change, cut or
 * lengthen it, and look at the history or the reason that comes back. Where a block is taken,
 * ToBlock turns the history into bytes again, which shows that decoding lost nothing. The last
 * test adds a checksum trailer, which also catches changes that the rules for draws and ring let
 * pass.
 */
#include "data/decode_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/built_in_history.h"
#include "data/checksum_trailer.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

std::vector<std::uint8_t> BuiltIn() {
  const auto block = BuiltInHistoryBlock();
  return {block.begin(), block.end()};
}

TEST(DecodeHistory, TakesTheBuiltInBlockWhole) {
  const DecodedHistory decoded = DecodeHistory(BuiltInHistoryBlock());
  ASSERT_TRUE(decoded.history) << decoded.reason;
  EXPECT_TRUE(decoded.reason.empty());
  EXPECT_EQ(decoded.history->DrawCount(), 872);
  EXPECT_TRUE(std::ranges::equal(decoded.history->ToBlock(), BuiltInHistoryBlock()));
}

TEST(DecodeHistory, TakesTheSmallestAndTheLargestHistory) {
  // 208 draws fill the ring exactly once; with 209 the newest draw has wrapped round to ring
  // position 1.
  for (const int count : {208, 209, kMaxDrawCount}) {
    const DecodedHistory decoded = DecodeHistory(testing::SyntheticBlock(count));
    ASSERT_TRUE(decoded.history) << count << ": " << decoded.reason;
    EXPECT_EQ(decoded.history->DrawCount(), count);
  }
}

TEST(DecodeHistory, KeepsTheReservedBytesWhateverTheyHold) {
  std::vector<std::uint8_t> block = BuiltIn();
  // No rule reads these bytes, so they must be carried through decoding as they are; a history
  // that reset them would give back another block.
  block[2] = 0xFF;
  block[4] = 0x00;
  block[kRingReservedOffset] = 0x7E;
  const DecodedHistory decoded = DecodeHistory(block);
  ASSERT_TRUE(decoded.history) << decoded.reason;
  EXPECT_EQ(decoded.history->ToBlock(), block);
}

TEST(DecodeHistory, RefusesDrawsAndRingsThatBreakTheRules) {
  struct Case {
    std::size_t offset;
    std::uint8_t value;
    const char* reason;
  };
  // A draw takes 5 bytes, so kArchiveOffset + 5 * 112 + 4 is the fifth number of draw 113. Ring
  // position p starts at byte 5 * p. The newest draw is at position 40, so position 41 holds the
  // oldest in the ring, draw 872 - 208 + 1 = 665. The edit to draw 872 in the archive also parts
  // it from its ring copy, yet the reason names the draw: the numbers are judged before the ring.
  const Case cases[] = {
      {kArchiveOffset + 5 * 112 + 4, 36, "draw 113 of 872 does not hold five distinct numbers from 1 to 35"},
      {kArchiveOffset + 0, 0, "draw 1 of 872 does not hold five distinct numbers from 1 to 35"},
      {kArchiveOffset + 5 * 871 + 1, 6, "draw 872 of 872 does not hold five distinct numbers from 1 to 35"},  // 6 twice
      {5 * 41, 3, "ring position 41 does not hold the numbers of draw 665 of 872"},
      {5 * 40 + 4, 30, "ring position 40 does not hold the numbers of draw 872 of 872"},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> block = BuiltIn();
    block[c.offset] = c.value;
    const DecodedHistory decoded = DecodeHistory(block);
    EXPECT_FALSE(decoded.history) << c.reason;
    EXPECT_EQ(decoded.reason, c.reason);
  }
  std::vector<std::uint8_t> longer = BuiltIn();
  longer.push_back(0);
  EXPECT_EQ(DecodeHistory(longer).reason, "it is 5407 bytes long, but its 872 draws take 5406 bytes");
}

// Every cut of the block is refused, with a reason, and reads nothing past its end.
TEST(DecodeHistory, RefusesEveryCutOfTheBlock) {
  const std::vector<std::uint8_t> block = BuiltIn();
  for (std::size_t size = 0; size < block.size(); ++size) {
    const DecodedHistory decoded = DecodeHistory(std::span(block).first(size));
    ASSERT_FALSE(decoded.history) << size;
    ASSERT_FALSE(decoded.reason.empty()) << size;
  }
}

// With the trailer, no single flipped bit goes unnoticed: not in the reserved bytes, which no
// other check reads, not in an old draw that stays five distinct numbers, not in the trailer.
TEST(DecodeHistory, WithTheChecksumEveryFlippedBitIsRefused) {
  const std::vector<std::uint8_t> saved = WithTrailer(BuiltIn());
  // The untouched block must pass first, or the refusals below would say nothing about the flipped
  // bit.
  ASSERT_TRUE(DecodeHistory(saved).history);
  std::vector<std::uint8_t> flipped = saved;
  for (std::size_t byte = 0; byte < saved.size(); ++byte) {
    for (int bit = 0; bit < 8; ++bit) {
      flipped[byte] ^= static_cast<std::uint8_t>(1 << bit);
      ASSERT_FALSE(DecodeHistory(flipped).history) << "byte " << byte << " bit " << bit;
      // Put back before the next flip, so that the block differs from the saved one in a single
      // bit.
      flipped[byte] = saved[byte];
    }
  }
}

}  // namespace
}  // namespace tavimar::data
