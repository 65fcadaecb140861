#pragma once

#include <string_view>

#include "analyses/tally.h"
#include "data/draw_store.h"

namespace tavimar::analyses {

// The spans of recent draws, by span number (TestPeriod): 1 the last 208 draws, 2 the last 104,
// 3 the last 52, 4 the last 24, 5 the last 12. Span 6 starts at the open slot and holds no draw.
inline constexpr int kFirstSpan = 1;
inline constexpr int kLastCountedSpan = 5;
inline constexpr int kOpenSlotSpan = 6;

// The RecentDraws entry of the oldest draw of span 1..6: 1, 105, 157, 185, 197, 209.
int SpanStart(int span);
// The number of draws of span 1..5: 208, 104, 52, 24, 12.
int SpanLength(int span);
// Half the length of span 1..5: 104, 52, 26, 12, 6.
int BandDivisor(int span);
// The span's title on the screens that chart it, span 1..5: "Past Year - 208 Draws", ...
std::string_view SpanTitle(int span);

// How often each number was drawn in RecentDraws[SpanStart(span) .. 208], span 1..6.
Tally SpanTally(const data::DrawStore& store, int span);

}  // namespace tavimar::analyses
