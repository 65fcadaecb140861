/*
 * Exercises the draw store with GoogleTest, starting from the built-in 872 draws or a synthetic
 * history of a chosen length. The same draw can be read from the archive by index, from a
 * 208-position ring and from the recent list by slot, so a commit must leave the three in
 * agreement. Slots 1 to 208 name the latest draws, oldest first, and slot 209 is the open one that
 * appends. Most commit tests end in one shared rule check, which compares the three views and the
 * block size.
 */
#include "data/draw_store.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/built_in_history.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

using testing::Decoded;
using testing::DrawFor;
using testing::Numbers;
using testing::SyntheticBlock;

DrawHistory SyntheticHistory(int drawCount) { return Decoded(SyntheticBlock(drawCount)); }

// The rules a store keeps after every commit.
void ExpectStoreRules(const DrawStore& store) {
  const DrawHistory& history = store.History();
  const int count = store.DrawCount();
  // The position runs from 1 to 208, never 0, so 624 draws count as 2 cycles plus position 208,
  // not 3 cycles plus 0. A failed ASSERT here leaves this helper, but the calling test goes on.
  ASSERT_EQ(count, history.RingCycles() * kRingSize + history.NewestPosition());
  ASSERT_GE(history.NewestPosition(), 1);
  ASSERT_LE(history.NewestPosition(), kRingSize);
  EXPECT_EQ(history.ToBlock().size(), BlockSize(count));
  // Draw j sits at ring position j % 208 + 1: draw 871 at 40, draw 664 at 41. The loop needs at
  // least 208 draws, or j would start below zero.
  for (int j = count - kRingSize; j < count; ++j) {
    ASSERT_EQ(history.Ring(j % kRingSize + 1), history.Archive(j)) << "draw " << j;
  }
  // With 872 draws, entry 1 is draw 872 - 209 + 1 = 664 and entry 208 is draw 871.
  for (int entry = 1; entry <= kRecentCount; ++entry) {
    ASSERT_EQ(store.Recent(entry), history.Archive(count - kOpenSlot + entry)) << "entry " << entry;
  }
  EXPECT_EQ(store.Recent(kOpenSlot), DrawRecord{});
}

// The newest draw is at ring position 40 (872 = 4 * 208 + 40), so the oldest is at 41 and the list
// has to run from 41 to 208, then from 1 to 40.
TEST(FillRecentDraws, BuiltInHistoryGivesTheLast208DrawsOldestFirst) {
  const DrawStore store(BuiltInHistory());
  EXPECT_EQ(store.DrawCount(), 872);
  EXPECT_EQ(store.Recent(1), Numbers(2, 7, 16, 29, 31));     // DrawIndex 664
  EXPECT_EQ(store.Recent(208), Numbers(6, 16, 18, 22, 29));  // DrawIndex 871
  EXPECT_EQ(store.Recent(209), Numbers(0, 0, 0, 0, 0));
  for (int i = 1; i <= 208; ++i) ASSERT_EQ(store.Recent(i), store.Archive(663 + i)) << "entry " << i;
  EXPECT_EQ(store.DrawIndexOfSlot(1), 664);
  EXPECT_EQ(store.DrawIndexOfSlot(209), 872);
}

// With the newest draw at position 208 the oldest is at 1, so list entries and ring positions
// coincide.
TEST(FillRecentDraws, NewestAtTheLastRingPositionStartsFromPositionOne) {
  const DrawHistory history = SyntheticHistory(3 * kRingSize);  // NewestPosition 208
  ASSERT_EQ(history.NewestPosition(), 208);
  RecentDraws recent;
  EXPECT_EQ(FillRecentDraws(history, recent), 624);
  EXPECT_EQ(recent[1], history.Ring(1));
  EXPECT_EQ(recent[208], history.Ring(208));
  EXPECT_EQ(recent[208], DrawFor(623));
}

TEST(DrawStoreCommit, ChangesAPastDrawEverywhereItIsHeld) {
  DrawStore store(BuiltInHistory());
  const DrawRecord changed = Numbers(3, 9, 17, 22, 30);
  ASSERT_EQ(store.Commit(5, changed), CommitResult::Committed);
  EXPECT_EQ(store.DrawCount(), 872);
  EXPECT_EQ(store.Recent(5), changed);
  EXPECT_EQ(store.Archive(668), changed);
  // Slot 5 is draw 668, at ring position 45.
  EXPECT_EQ(store.History().Ring(668 % 208 + 1), changed);
  ASSERT_EQ(store.Commit(208, changed), CommitResult::Committed);
  EXPECT_EQ(store.Archive(871), changed);
  ExpectStoreRules(store);
}

TEST(DrawStoreCommit, AddsTheNextDrawAsTheNewest) {
  DrawStore store(BuiltInHistory());
  // Copied before the commit, because adding a draw moves each slot on by one: what slot 2 held is
  // then in slot 1.
  const DrawRecord oldSecond = store.Recent(2);
  const DrawRecord next = Numbers(5, 12, 19, 26, 33);
  ASSERT_EQ(store.Commit(kOpenSlot, next), CommitResult::Committed);
  EXPECT_EQ(store.DrawCount(), 873);
  // Draw 872 takes position 41, overwriting draw 664, the oldest in the ring.
  EXPECT_EQ(store.History().NewestPosition(), 41);
  EXPECT_EQ(store.History().RingCycles(), 4);
  EXPECT_EQ(store.Archive(872), next);
  EXPECT_EQ(store.Recent(208), next);
  EXPECT_EQ(store.Recent(1), oldSecond);
  EXPECT_EQ(store.Archive(664), Numbers(2, 7, 16, 29, 31));  // left the ring, stays in the archive
  ExpectStoreRules(store);
}

TEST(DrawStoreCommit, KeepsTheRulesPast208AddedDrawsAndAcrossARingCycle) {
  DrawStore store(BuiltInHistory());
  // 872 + 400 draws: the newest position passes 208 at DrawCount 1040 and starts again at 1.
  for (int added = 0; added < 400; ++added) {
    ASSERT_EQ(store.Commit(kOpenSlot, DrawFor(added)), CommitResult::Committed);
    if (store.DrawCount() == 1040) {
      EXPECT_EQ(store.History().NewestPosition(), 208);
      EXPECT_EQ(store.History().RingCycles(), 4);
    }
    if (store.DrawCount() == 1041) {
      EXPECT_EQ(store.History().NewestPosition(), 1);
      EXPECT_EQ(store.History().RingCycles(), 5);
    }
    ExpectStoreRules(store);
  }
  EXPECT_EQ(store.DrawCount(), 1272);
  EXPECT_EQ(store.Recent(208), DrawFor(399));
  // The ring now starts at draw 1064, so this draw has to come from the archive.
  EXPECT_EQ(store.Archive(871), Numbers(6, 16, 18, 22, 29));
  // A change in the grown store lands on the draw the slot names now.
  ASSERT_EQ(store.Commit(1, Numbers(1, 2, 3, 4, 5)), CommitResult::Committed);
  EXPECT_EQ(store.Archive(1272 - 208), Numbers(1, 2, 3, 4, 5));
  ExpectStoreRules(store);
}

TEST(DrawStoreCommit, RefusesBadInputAndChangesNothing) {
  struct Case {
    int slot;
    DrawRecord numbers;
    CommitResult result;
  };
  // Slots just outside 1 to 209, then a repeated number, the all-zero record an open slot shows,
  // and 36, one above the highest number.
  const Case cases[] = {
      {0, Numbers(1, 2, 3, 4, 5), CommitResult::NoSuchSlot},
      {210, Numbers(1, 2, 3, 4, 5), CommitResult::NoSuchSlot},
      {209, Numbers(1, 2, 3, 4, 4), CommitResult::InvalidNumbers},
      {209, Numbers(0, 0, 0, 0, 0), CommitResult::InvalidNumbers},
      {100, Numbers(1, 2, 3, 4, 36), CommitResult::InvalidNumbers},
  };
  DrawStore store(BuiltInHistory());
  // Comparing the whole block also catches a partial change to the header, ring or archive.
  const std::vector<std::uint8_t> before = store.History().ToBlock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(store.Commit(c.slot, c.numbers), c.result);
    EXPECT_EQ(store.History().ToBlock(), before);
    EXPECT_EQ(store.DrawCount(), 872);
  }
}

TEST(DrawStoreCommit, AFullStoreTakesNoFurtherDrawButStillChangesOldOnes) {
  DrawStore store(SyntheticHistory(kMaxDrawCount));
  // The numbers are valid, so the refusal can come only from the store being full.
  EXPECT_EQ(store.Commit(kOpenSlot, Numbers(1, 2, 3, 4, 5)), CommitResult::StoreFull);
  EXPECT_EQ(store.DrawCount(), kMaxDrawCount);
  EXPECT_EQ(store.Commit(208, Numbers(1, 2, 3, 4, 5)), CommitResult::Committed);
  EXPECT_EQ(store.Archive(kMaxDrawCount - 1), Numbers(1, 2, 3, 4, 5));
  ExpectStoreRules(store);
}

}  // namespace
}  // namespace tavimar::data
