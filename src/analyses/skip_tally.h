#pragma once

#include <array>

#include "data/draw_store.h"

namespace tavimar::analyses {

// How often a number skipped 0, 1, ... 98 draws between two of its appearances; counter 99 holds
// the skips of 99 draws or more.
inline constexpr int kLongSkip = 99;
using SkipCounts = std::array<int, kLongSkip + 1>;

// The TestPeriod of every draw since the first, and the span that stands for it.
inline constexpr int kEveryDrawPeriod = 6;
inline constexpr int kEveryDraw = 1;

// The span a TestPeriod (1..6) gives on the Skipping Habit Table: the draws of span 1..5, or
// kEveryDraw.
int SkippingSpan(int testPeriod);

// Scans every draw from the first to the newest for `testedNumber`. Each appearance measures the
// skip since the draw after the one before (the first since DrawIndex 0), and that skip is counted
// when the appearance lies among the last `span` draws, however long ago the skip began. The draws
// since the last appearance count as one more skip, whatever the span. kEveryDraw counts every
// draw but the first, whose appearance has nothing before it to skip.
SkipCounts TallySkips(const data::DrawStore& store, int testedNumber, int span);

}  // namespace tavimar::analyses
