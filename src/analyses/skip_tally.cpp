/*
 * Walks the archive once from the oldest draw and counts the gaps between a number's appearances
 * by length. Even a short span needs the full walk, because a skip that ends inside the span may
 * have begun before it.
 */
#include "analyses/skip_tally.h"

#include <algorithm>

#include "analyses/spans.h"

namespace tavimar::analyses {

int SkippingSpan(int testPeriod) { return testPeriod == kEveryDrawPeriod ? kEveryDraw : SpanLength(testPeriod); }

SkipCounts TallySkips(const data::DrawStore& store, int testedNumber, int span) {
  SkipCounts counts{};
  const auto count = [&counts](int skip) { ++counts[static_cast<std::size_t>(std::min(skip, kLongSkip))]; };
  const int lastIndex = store.DrawCount() - 1;
  if (span == kEveryDraw) span = lastIndex;
  int next = 0;  // the draw after the previous appearance
  for (int i = 0; i <= lastIndex; ++i) {
    if (!store.Archive(i).Contains(testedNumber)) continue;
    const int skip = i - next;
    next = i + 1;
    // With 100 draws and a span of 12, lastIndex is 99 and the appearances at 88..99 count.
    if (i > lastIndex - span) count(skip);
  }
  if (next <= lastIndex) count(lastIndex + 1 - next);
  return counts;
}

}  // namespace tavimar::analyses
