/*
 * Keeps the length and title of the five counted spans in one table and derives their start
 * entries, divisors and number tallies from it. The table is read through CountedSpan, which
 * throws for a span outside it; only SpanStart also accepts the open-slot span.
 */
#include "analyses/spans.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tavimar::analyses {
namespace {

struct Span {
  int length;
  std::string_view title;
};

// Spans 1..5. Each ends with the newest draw; span 6 is the empty span at the open slot.
constexpr std::array<Span, kLastCountedSpan> kSpans = {{
    {208, "Past Year - 208 Draws"},
    {104, "Past 6 Months - 104 Draws"},
    {52, "Past 3 Months - 52 Draws"},
    {24, "Past 6 Weeks - 24 Draws"},
    {12, "Past 3 Weeks - 12 Draws"},
}};

const Span& CountedSpan(int span) {
  if (span < kFirstSpan || span > kLastCountedSpan) throw std::out_of_range("no span " + std::to_string(span));
  return kSpans[static_cast<std::size_t>(span - kFirstSpan)];
}

}  // namespace

// Counting back from the open slot gives a span its exact length only while that slot directly
// follows the newest draw.
int SpanStart(int span) { return span == kOpenSlotSpan ? data::kOpenSlot : data::kOpenSlot - CountedSpan(span).length; }

int SpanLength(int span) { return CountedSpan(span).length; }

int BandDivisor(int span) { return CountedSpan(span).length / 2; }

std::string_view SpanTitle(int span) { return CountedSpan(span).title; }

Tally SpanTally(const data::DrawStore& store, int span) {
  Tally tally{};
  // For the open-slot span the loop doesn't run, and the tally stays all zero.
  for (int entry = SpanStart(span); entry <= data::kRecentCount; ++entry) {
    for (const std::uint8_t number : store.Recent(entry).numbers) {
      // Keeps a stored 0 or a number above the highest out of the tally and its index.
      if (number >= 1 && number <= data::kHighestNumber) ++tally[number];
    }
  }
  return tally;
}

}  // namespace tavimar::analyses
