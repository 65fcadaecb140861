// Every way into the data layer from outside its bounds, by its own API: bytes that are not a
// history give a reason, an index outside a table throws std::out_of_range. Under the sanitizer
// build any read or write out of bounds on the way there fails the test as well.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/built_in_history.h"
#include "data/date_texts.h"
#include "data/decode_history.h"
#include "data/draw_calendar.h"
#include "data/draw_store.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

constexpr const char* kOutOfRange = "out of range";

// What a call did: the reason a decode gave, kOutOfRange, or "accepted".
std::string Outcome(const std::function<std::string()>& call) {
  // Other exceptions pass through and fail the test, so a call that throws the wrong type is not
  // taken for a refusal.
  try {
    return call();
  } catch (const std::out_of_range&) {
    return kOutOfRange;
  }
}

// Folds history and reason into one string, so that the table can hold the outcome of a decode and
// that of a throwing call in the same column.
std::string Decode(std::vector<std::uint8_t> block) {
  const DecodedHistory decoded = DecodeHistory(block);
  return decoded.history ? "accepted" : decoded.reason;
}

std::vector<std::uint8_t> BuiltIn() {
  const auto block = BuiltInHistoryBlock();
  return {block.begin(), block.end()};
}

// Byte 0 of the header is the ring position of the newest draw, 40 in the built-in block, and byte
// 1 counts rounds of the ring of 208: 4 * 208 + 40 = 872 draws. With 200 in byte 1 the block
// claims 200 * 208 + 40 = 41640 draws, the count in the expected reason.
std::vector<std::uint8_t> BuiltInWith(std::size_t offset, std::uint8_t value) {
  std::vector<std::uint8_t> block = BuiltIn();
  block[offset] = value;
  return block;
}

// Drops the result of a call that should throw. If it does not throw, the outcome is "returned",
// which differs from kOutOfRange and fails the case. The call is captured by value because the
// function is kept in the table after Throws has ended.
template <typename Call>
std::function<std::string()> Throws(Call call) {
  return [call] {
    call();
    return std::string("returned");
  };
}

TEST(DataBounds, NoCallReachesPastATableOrABuffer) {
  const DrawStore store(BuiltInHistory());
  const DrawHistory& history = store.History();
  struct Case {
    const char* what;
    std::function<std::string()> call;
    std::string outcome;
  };
  // The limits differ by call: ring positions are refused at 0 and 209, slots at 0 and 210.
  // DrawDateOf is refused at 32768 but takes 32767, the draw after a full history, while
  // NextDrawDate is refused at 32767 already.
  const std::vector<Case> cases = {
      {"a block shorter than its header says",
       [] {
         // Header and ring take 1046 bytes and each draw 5, so 872 draws make 1046 + 4360 = 5406;
         // one byte less no longer fits the count in the header.
         std::vector<std::uint8_t> block = BuiltIn();
         block.pop_back();
         return Decode(block);
       },
       "it is 5405 bytes long, but its 872 draws take 5406 bytes"},
      {"a block shorter than the header and ring", [] { return Decode(std::vector<std::uint8_t>(1045, 1)); },
       "it is 1045 bytes long, too short for the header and ring of a draw history (1046 bytes)"},
      {"an empty block", [] { return Decode({}); },
       "it is 0 bytes long, too short for the header and ring of a draw history (1046 bytes)"},
      {"NewestPosition 209", [] { return Decode(BuiltInWith(0, 209)); },
       "its newest draw is at ring position 209, not one of 1 to 208"},
      {"NewestPosition 255", [] { return Decode(BuiltInWith(0, 255)); },
       "its newest draw is at ring position 255, not one of 1 to 208"},
      {"NewestPosition 0", [] { return Decode(BuiltInWith(0, 0)); },
       "its newest draw is at ring position 0, not one of 1 to 208"},
      {"fewer than 208 draws", [] { return Decode(testing::SyntheticBlock(100)); },
       "it holds 100 draws, fewer than the 208 of a full ring"},
      {"more draws than DrawCount can count", [] { return Decode(BuiltInWith(1, 200)); },
       "it holds 41640 draws, more than the 32767 a draw history can hold"},
      {"DayName(7)", Throws([] { DayName(7); }), kOutOfRange},
      {"DayName(-1)", Throws([] { DayName(-1); }), kOutOfRange},
      {"MonthName(0)", Throws([] { MonthName(0); }), kOutOfRange},
      {"MonthName(13)", Throws([] { MonthName(13); }), kOutOfRange},
      {"GridMonthLength(13, 1997)", Throws([] { GridMonthLength(13, 1997); }), kOutOfRange},
      {"GridMonthLength(0, 1997)", Throws([] { GridMonthLength(0, 1997); }), kOutOfRange},
      {"DateText of weekday 7", Throws([] {
         // January 1, 1997 is a good date, so the weekday, which runs from 0 to 6, is what gets
         // refused.
         DateText(DrawDate{7, 1, 1, 1997});
       }),
       kOutOfRange},
      {"MonthHeading(13, 1997)", Throws([] { MonthHeading(13, 1997); }), kOutOfRange},
      {"DrawDateOf(INT_MAX)", Throws([] { DrawDateOf(INT_MAX); }), kOutOfRange},
      {"DrawDateOf(-1)", Throws([] { DrawDateOf(-1); }), kOutOfRange},
      {"DrawDateOf(32768)", Throws([] { DrawDateOf(kMaxDrawCount + 1); }), kOutOfRange},
      {"NextDrawDate(-1)", Throws([] { NextDrawDate(-1, DrawDateOf(0)); }), kOutOfRange},
      {"NextDrawDate(32767)", Throws([] { NextDrawDate(kMaxDrawCount, DrawDateOf(kMaxDrawCount)); }), kOutOfRange},
      {"Recent(210)", Throws([&] { store.Recent(210); }), kOutOfRange},
      {"Recent(0)", Throws([&] { store.Recent(0); }), kOutOfRange},
      {"Archive(872)", Throws([&] { store.Archive(872); }), kOutOfRange},
      {"Archive(-1)", Throws([&] { store.Archive(-1); }), kOutOfRange},
      {"Ring(0)", Throws([&] { history.Ring(0); }), kOutOfRange},
      {"Ring(209)", Throws([&] { history.Ring(209); }), kOutOfRange},
      {"DrawIndexOfSlot(0)", Throws([&] { store.DrawIndexOfSlot(0); }), kOutOfRange},
      {"DrawIndexOfSlot(210)", Throws([&] { store.DrawIndexOfSlot(210); }), kOutOfRange},
      {"Number(0)", Throws([&] { store.Recent(1).Number(0); }), kOutOfRange},
      {"Number(6)", Throws([&] { store.Recent(1).Number(6); }), kOutOfRange},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.call), c.outcome) << c.what;
}

// A history cannot be changed into one that breaks its rules.
TEST(DataBounds, AHistoryRefusesChangesThatBreakItsRules) {
  DrawHistory history = BuiltInHistory();
  const std::vector<std::uint8_t> before = history.ToBlock();
  // A valid draw, so that the refusals it meets come from the index or from a full history, not
  // from its numbers.
  const DrawRecord good = testing::DrawFor(1);
  // With 872 draws the ring of 208 holds indexes 664 to 871: 663 is the newest to have left it,
  // and 872 is one past the last draw.
  EXPECT_THROW(history.Change(663, good), std::out_of_range);  // left the ring
  EXPECT_THROW(history.Change(872, good), std::out_of_range);  // not drawn yet
  EXPECT_THROW(history.Change(871, DrawRecord{}), std::invalid_argument);
  EXPECT_THROW(history.Append(DrawRecord{{1, 2, 3, 4, 4}}), std::invalid_argument);
  // A refused change must leave the history as it was, byte for byte, not half changed.
  EXPECT_EQ(history.ToBlock(), before);

  DrawHistory full = testing::Decoded(testing::SyntheticBlock(kMaxDrawCount));
  EXPECT_THROW(full.Append(good), std::logic_error);
  EXPECT_EQ(full.DrawCount(), kMaxDrawCount);
}

}  // namespace
}  // namespace tavimar::data
