// The skips of a number between its appearances, counted over a span of the newest draws.
#include "analyses/skip_tally.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "data/built_in_history.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"

namespace tavimar::analyses {
namespace {

using testing::Numbers;

constexpr int kTested = 1;

// Appearances are draw indexes counted from 0, so with a count of 300 the index 299 puts the
// number in the newest draw.
data::DrawStore DrawsWith(int count, const std::vector<int>& appearances) {
  return data::DrawStore(testing::HistoryWith(kTested, count, appearances));
}

// The counters that are not 0, by skip.
std::map<int, int> Counted(const SkipCounts& counts) {
  std::map<int, int> counted;
  // The bound is inclusive because the counter at kLongSkip is in use: it gathers the skips too
  // long for a counter of their own, and stopping before it would hide them from every case below.
  for (int skip = 0; skip <= kLongSkip; ++skip) {
    if (counts[static_cast<std::size_t>(skip)] != 0) counted[skip] = counts[static_cast<std::size_t>(skip)];
  }
  return counted;
}

// A skip is the number of draws between two appearances, counted where the later one lies in the
// span, even if the earlier one does not. In the first case 290 has 290 draws before it and lands
// in 99, 291 follows at once and gives 0, and 299 gives 299 - 291 - 1 = 7. The open skip is the
// newest index less the last appearance, as in 299 - 296 = 3.
TEST(TallySkips, CountsEachSkipEndingInTheSpanAndTheOpenSkip) {
  struct Case {
    const char* what;
    int drawCount;
    std::vector<int> appearances;
    int testPeriod;
    std::map<int, int> counted;
  };
  const Case cases[] = {
      // Newest draw 299 throughout; the 12-draw span is 288..299, the 208-draw span 92..299.
      {"two draws in a row: a skip of 0; drawn in the newest draw: no open skip",
       300,
       {290, 291, 299},
       5,
       {{0, 1}, {7, 1}, {99, 1}}},
      {"a skip of 98, and an open skip of 100", 300, {100, 199}, 1, {{98, 1}, {99, 2}}},
      {"skips of 99 and of 500 share the last counter", 800, {10, 511, 611, 799}, 6, {{10, 1}, {99, 3}}},
      {"last drawn 3 draws before the newest: an open skip of 3", 300, {296}, 5, {{3, 1}, {99, 1}}},
      {"12 draws, last drawn 50 draws back: only the open skip", 300, {100, 249}, 5, {{50, 1}}},
      {"an appearance just before the span is not counted, the one after it is", 300, {91, 92}, 1, {{0, 1}, {99, 1}}},
      {"every draw: the first appearance measures the draws before it", 300, {1, 299}, 6, {{1, 1}, {99, 1}}},
      {"every draw: an appearance in the first draw itself is not counted", 300, {0, 5, 299}, 6, {{4, 1}, {99, 1}}},
      {"never drawn: one open skip of every draw", 300, {}, 6, {{99, 1}}},
      {"the 52-draw span is 248..299", 300, {247, 248, 251}, 3, {{0, 1}, {2, 1}, {48, 1}}},
      {"the 104-draw span is 196..299", 300, {195, 196, 250}, 2, {{0, 1}, {53, 1}, {49, 1}}},
      {"the 24-draw span is 276..299", 300, {275, 276}, 4, {{0, 1}, {23, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const data::DrawStore store = DrawsWith(c.drawCount, c.appearances);
    EXPECT_EQ(Counted(TallySkips(store, kTested, SkippingSpan(c.testPeriod))), c.counted);
  }
}

TEST(TallySkips, CountsAddUpToTheAppearancesInTheSpanAndTheOpenSkip) {
  const data::DrawStore store(data::BuiltInHistory());
  constexpr int kLastIndex = 871;
  // With 872 draws a span starts at 872 less its length, so 208 draws start at 664. The last entry
  // is 1 and not 0 because an appearance in draw 0 ends no skip.
  const int spanStarts[] = {664, 768, 820, 848, 860, 1};  // by TestPeriod
  for (int number = 1; number <= 35; ++number) {
    for (int period = 1; period <= 6; ++period) {
      SCOPED_TRACE(::testing::Message() << "number " << number << ", TestPeriod " << period);
      // The open skip adds one count unless the newest draw holds the number.
      int expected = store.Archive(kLastIndex).Contains(number) ? 0 : 1;
      for (int i = spanStarts[period - 1]; i <= kLastIndex; ++i) expected += store.Archive(i).Contains(number);
      int total = 0;
      for (int n : TallySkips(store, number, SkippingSpan(period))) total += n;
      EXPECT_EQ(total, expected);
    }
  }
}

TEST(TallySkips, ReachesTheNewestDrawOfAGrownHistory) {
  // The two draws committed below lack number 1, so the newest index becomes 301 and the open skip
  // is 301 - 299 = 2. The appearance at 299 has 299 draws before it and falls in 99.
  data::DrawStore store = DrawsWith(300, {299});
  ASSERT_EQ(store.Commit(data::kOpenSlot, Numbers(11, 12, 13, 14, 15)), data::CommitResult::Committed);
  ASSERT_EQ(store.Commit(data::kOpenSlot, Numbers(11, 12, 13, 14, 16)), data::CommitResult::Committed);
  // The open skip runs to the newest of the 302 draws.
  EXPECT_EQ(Counted(TallySkips(store, kTested, SkippingSpan(5))), (std::map<int, int>{{2, 1}, {99, 1}}));
}

}  // namespace
}  // namespace tavimar::analyses
