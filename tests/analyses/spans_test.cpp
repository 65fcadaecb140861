// The span tables and the tally of a span of recent draws.
#include "analyses/spans.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>

#include "data/built_in_history.h"
#include "support/draw_records.h"

namespace tavimar::analyses {
namespace {

using testing::Numbers;

TEST(SpanTables, StartLengthAndDivisorOfEachSpan) {
  struct Case {
    int span, start, length, divisor;
  };
  // Start and length add up to 209 in every row, as in 197 + 12, so each of these spans ends at
  // slot 208. The divisor is half the length.
  const Case cases[] = {{1, 1, 208, 104}, {2, 105, 104, 52}, {3, 157, 52, 26}, {4, 185, 24, 12}, {5, 197, 12, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.span);
    EXPECT_EQ(SpanStart(c.span), c.start);
    EXPECT_EQ(SpanLength(c.span), c.length);
    EXPECT_EQ(BandDivisor(c.span), c.divisor);
  }
  // Span 6 has a start but no length, divisor or title, which is why the refusals below begin at 7
  // for SpanStart and at 6 for the others.
  EXPECT_EQ(SpanStart(6), 209);
  EXPECT_EQ(SpanTitle(1), "Past Year - 208 Draws");
  EXPECT_EQ(SpanTitle(5), "Past 3 Weeks - 12 Draws");
}

TEST(SpanTables, IndexesOutsideTheTablesAreRefused) {
  EXPECT_THROW(SpanStart(0), std::out_of_range);
  EXPECT_THROW(SpanStart(7), std::out_of_range);
  EXPECT_THROW(SpanLength(6), std::out_of_range);
  EXPECT_THROW(BandDivisor(6), std::out_of_range);
  EXPECT_THROW(SpanTitle(6), std::out_of_range);
  EXPECT_THROW(SpanTally(data::DrawStore(data::BuiltInHistory()), 0), std::out_of_range);
}

TEST(SpanTally, EverySpanCountsFiveNumbersPerDrawAndNothingForTheOpenSlot) {
  const data::DrawStore store(data::BuiltInHistory());
  for (int span = 1; span <= 5; ++span) {
    SCOPED_TRACE(span);
    const Tally tally = SpanTally(store, span);
    EXPECT_EQ(tally[0], 0);
    // Five numbers a draw make 60 for the 12 draws of span 5. An empty slot counted by mistake
    // would upset this sum or entry 0.
    EXPECT_EQ(std::accumulate(tally.begin(), tally.end(), 0), 5 * SpanLength(span));
  }
  EXPECT_EQ(SpanTally(store, 6), Tally{});
}

TEST(SpanTally, CountsTheDrawsFromTheSpanStartToTheNewest) {
  data::DrawStore store(data::BuiltInHistory());
  // The last 12 draws: six of 1 2 3 4 5 and six of 1 31 32 33 34; the draw before them holds 35.
  for (int slot = 197; slot <= 208; ++slot) {
    // Even slots 198 to 208 and odd slots 197 to 207 make six draws of each kind, so number 1,
    // present in both, reaches 12.
    const data::DrawRecord record = slot % 2 == 0 ? Numbers(1, 2, 3, 4, 5) : Numbers(34, 33, 32, 31, 1);
    ASSERT_EQ(store.Commit(slot, record), data::CommitResult::Committed);
  }
  ASSERT_EQ(store.Commit(196, Numbers(6, 7, 8, 9, 35)), data::CommitResult::Committed);
  Tally expected{};
  expected[1] = 12;
  for (int n : {2, 3, 4, 5, 31, 32, 33, 34}) expected[n] = 6;
  EXPECT_EQ(SpanTally(store, 5), expected);
  // Slot 196 lies just before span 5 and inside span 4, so its 35 shows only in the longer tally.
  EXPECT_EQ(SpanTally(store, 4)[35] - SpanTally(store, 5)[35], 1);

  // A new draw moves every span on by one: the oldest of the 12 leaves it.
  ASSERT_EQ(store.Commit(data::kOpenSlot, Numbers(10, 11, 12, 13, 14)), data::CommitResult::Committed);
  // The draw that left held 1 and 31, and the new one holds neither, so they fall to 11 and 5.
  // Number 2 was not in it and stays at 6.
  const Tally moved = SpanTally(store, 5);
  EXPECT_EQ(moved[1], 11);
  EXPECT_EQ(moved[31], 5);  // slot 197 held 34 33 32 31 1
  EXPECT_EQ(moved[2], 6);
  EXPECT_EQ(moved[10], 1);
}

}  // namespace
}  // namespace tavimar::analyses
