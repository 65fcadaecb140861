/*
 * Counts each number over the screens' spans and over the whole history, and sets each count
 * against what a fair draw would give.
 */
#include "report/span_counts.h"

#include <span>

#include "analyses/archive_tally.h"
#include "analyses/spans.h"
#include "report/fair_draw.h"

namespace tavimar::report {
namespace {

SpanCounts CountsOf(const analyses::Tally& tally, int draws, bool everyDraw) {
  SpanCounts span;
  span.draws = draws;
  span.everyDraw = everyDraw;
  span.counts = tally;
  span.expected = ExpectedCount(draws);
  span.standardDeviation = CountStandardDeviation(draws);
  // Entry 0 belongs to no number and is left out, so the test sees 35 counts.
  span.test = NumberCountTest(std::span<const int>(tally).subspan(1), draws);
  return span;
}

}  // namespace

double SpanCounts::Deviation(std::size_t number) const { return (counts.at(number) - expected) / standardDeviation; }

AllSpanCounts CountSpans(const data::DrawStore& store) {
  AllSpanCounts spans;
  for (int s = analyses::kFirstSpan; s <= analyses::kLastCountedSpan; ++s) {
    // Span s goes to entry s - 1, which leaves the last entry for the span of every draw.
    spans[static_cast<std::size_t>(s - 1)] = CountsOf(analyses::SpanTally(store, s), analyses::SpanLength(s), false);
  }
  const int last = store.DrawCount() - 1;
  spans.back() = CountsOf(analyses::ArchiveTally(store, last), store.DrawCount(), true);
  return spans;
}

}  // namespace tavimar::report
