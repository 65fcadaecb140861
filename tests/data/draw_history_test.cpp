/*
 * Pins down the byte layout of the draw history block and the rules for editing it. Fixed draws
 * and byte offsets are checked first against the built-in block, then the same layout is checked
 * after an append and after a full replacement. A block holds a short header, a ring of the newest
 * draws and an archive of all draws from index 0, five bytes to a draw. The last test covers the
 * validity rule that the archive checks rely on.
 */
#include "data/draw_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "data/built_in_history.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

using testing::Decoded;
using testing::Numbers;

TEST(BuiltInHistory, BlockHasTheHeaderAndReservedBytes) {
  const auto block = BuiltInHistoryBlock();
  // The archive starts at byte 1046 and 872 draws take 5 bytes each: 1046 + 4360 = 5406. The
  // assert stops the test before the indexing below could run past a shorter block.
  ASSERT_EQ(block.size(), 5406u);
  EXPECT_EQ(block[0], 40);  // NewestPosition
  EXPECT_EQ(block[1], 4);   // RingCycles
  EXPECT_EQ(block[2], 106);
  EXPECT_EQ(block[3], 0);
  EXPECT_EQ(block[4], 154);
  EXPECT_EQ(block[1045], 0);
}

TEST(BuiltInHistory, HoldsTheKnownDrawsAtTheirOffsets) {
  struct Row {
    int drawIndex;
    DrawRecord numbers;
  };
  const Row rows[] = {
      {0, Numbers(7, 11, 17, 22, 34)},  {1, Numbers(1, 6, 11, 29, 35)},    {112, Numbers(21, 14, 7, 20, 24)},
      {179, Numbers(4, 8, 3, 21, 27)},  {345, Numbers(2, 4, 15, 20, 33)},  {346, Numbers(4, 10, 15, 25, 34)},
      {664, Numbers(2, 7, 16, 29, 31)}, {832, Numbers(8, 14, 15, 20, 25)}, {871, Numbers(6, 16, 18, 22, 29)},
  };
  const auto block = BuiltInHistoryBlock();
  const DrawHistory history = BuiltInHistory();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.drawIndex);
    EXPECT_EQ(history.Archive(row.drawIndex), row.numbers);
    // Number(k) counts from 1, hence the k - 1. For draw 871 and k = 5 this reads byte 5405, the
    // last in the block.
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(block[1046 + 5 * row.drawIndex + k - 1], row.numbers.Number(k));
  }
  // Ring positions of the newest, the first after the wrap and the oldest draw in the ring.
  EXPECT_EQ(history.Ring(40), Numbers(6, 16, 18, 22, 29));
  EXPECT_EQ(history.Ring(1), Numbers(8, 14, 15, 20, 25));
  EXPECT_EQ(history.Ring(41), Numbers(2, 7, 16, 29, 31));
  // Ring position p starts at byte 5 * p, so position 41 starts at 205 with the first number of
  // draw 664.
  EXPECT_EQ(block[5 * 41], 2);
}

TEST(BuiltInHistory, EveryDrawIsValidAndAscendingButTheTwoOldRecords) {
  const DrawHistory history = BuiltInHistory();
  ASSERT_EQ(history.DrawCount(), 872);
  for (int j = 0; j < history.DrawCount(); ++j) {
    SCOPED_TRACE(j);
    const DrawRecord& draw = history.Archive(j);
    EXPECT_TRUE(IsValidDraw(draw));
    // Records 112 and 179 keep their stored order, so code reading the archive can't assume sorted
    // numbers.
    EXPECT_EQ(std::is_sorted(draw.numbers.begin(), draw.numbers.end()), j != 112 && j != 179);
  }
}

TEST(BuiltInHistory, RingHoldsTheNewestDrawsByTheRingRule) {
  const DrawHistory history = BuiltInHistory();
  for (int j = history.DrawCount() - kRingSize; j < history.DrawCount(); ++j) {
    // Archive indexes count from 0 and ring positions from 1. With 208 positions, draw 871 gives
    // 871 % 208 + 1 = 40, and draw 832 wraps to position 1.
    EXPECT_EQ(history.Ring(j % kRingSize + 1), history.Archive(j)) << "draw " << j;
  }
}

TEST(BuiltInHistory, CountsOverAllDrawsRunFrom103To150) {
  const DrawHistory history = BuiltInHistory();
  std::array<int, 36> counts{};
  for (int j = 0; j < history.DrawCount(); ++j) {
    for (int n = 1; n <= 35; ++n) counts[n] += history.Archive(j).Contains(n) ? 1 : 0;
  }
  // Slot 0 stands for no number and stays 0, so the search starts at slot 1; otherwise the minimum
  // would be 0.
  EXPECT_EQ(*std::min_element(counts.begin() + 1, counts.end()), 103);
  EXPECT_EQ(*std::max_element(counts.begin() + 1, counts.end()), 150);
}

TEST(DrawHistory, BlockRoundTripsAndGrowsWithTheArchive) {
  const auto builtIn = BuiltInHistoryBlock();
  DrawHistory history = Decoded(builtIn);
  EXPECT_TRUE(std::ranges::equal(history.ToBlock(), builtIn));

  // Draw 872 lands on ring position 41 and overwrites draw 664, the oldest there. The ring keeps
  // its size, so the block grows only by the 5 archive bytes.
  history.Append(Numbers(1, 2, 3, 4, 5));
  const std::vector<std::uint8_t> grown = history.ToBlock();
  ASSERT_EQ(grown.size(), 5406u + 5);
  EXPECT_EQ(grown[0], 41);
  EXPECT_EQ(grown[1], 4);
  EXPECT_EQ(grown[2], 106);                 // reserved bytes are kept
  EXPECT_EQ(grown[5 * 41 + 4], 5);          // ring position 41
  EXPECT_EQ(grown[1046 + 5 * 872 + 4], 5);  // archive record 872
  EXPECT_EQ(Decoded(grown).ToBlock(), grown);
}

// A history of other draws keeps the header's reserved bytes of the one it replaces and lays out
// its ring by the ring rule.
TEST(DrawHistory, ReplacingTakesEveryDrawOfAList) {
  const DrawHistory builtIn = BuiltInHistory();
  std::vector<DrawRecord> draws;
  for (int j = 0; j < 1000; ++j) draws.push_back(testing::DrawFor(j));
  std::vector<std::uint8_t> expected = testing::BlockOf(draws);
  expected[2] = 106;
  expected[4] = 154;
  EXPECT_EQ(DrawHistory::Replacing(builtIn, draws).ToBlock(), expected);

  // 207 draws are one too few to fill the ring.
  EXPECT_THROW(DrawHistory::Replacing(builtIn, std::vector<DrawRecord>(draws.begin(), draws.begin() + 207)),
               std::invalid_argument);
  EXPECT_THROW(DrawHistory::Replacing(builtIn, std::vector<DrawRecord>(32768, Numbers(1, 2, 3, 4, 5))),
               std::invalid_argument);
  // One repeated number in a single draw is enough for the whole list to be refused.
  draws[500] = Numbers(1, 2, 3, 4, 4);
  EXPECT_THROW(DrawHistory::Replacing(builtIn, draws), std::invalid_argument);
}

TEST(DrawRecord, ValidityNeedsFiveDistinctNumbersFrom1To35) {
  EXPECT_TRUE(IsValidDraw(Numbers(21, 14, 7, 20, 24)));
  EXPECT_TRUE(IsValidDraw(Numbers(1, 2, 3, 4, 35)));
  EXPECT_FALSE(IsValidDraw(Numbers(0, 2, 3, 4, 5)));
  EXPECT_FALSE(IsValidDraw(Numbers(1, 2, 3, 4, 36)));
  // The repeated numbers stand first and last, so comparing neighbours alone would miss them.
  EXPECT_FALSE(IsValidDraw(Numbers(1, 2, 3, 4, 1)));
  EXPECT_FALSE(IsValidDraw(DrawRecord{}));
}

}  // namespace
}  // namespace tavimar::data
