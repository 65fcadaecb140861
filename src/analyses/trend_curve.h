#pragma once

#include <string>
#include <vector>

#include "data/draw_store.h"
#include "gdi/geometry.h"

namespace tavimar::analyses {

// The Trend Graph plots at most this many draws from its start draw on.
inline constexpr int kTrendGraphDraws = 600;

// The draws a Trend Graph covers, from the start draw chosen on its calendar.
struct TrendSpan {
  int span;      // from the start draw to the last selectable one, both included
  int lastDraw;  // the last draw plotted
};
TrendSpan TrendSpanOf(int selectedDraw, int selectableDraws);

// "1 Draw", or the span followed by "  Draws"; a span longer than the graph reads as "600  Draws".
std::string DrawCountCaption(int span);

// Where the curve starts: the zero line, left of the first draw.
inline constexpr gdi::Point kCurveStart{7, 220};

// The curve's points after its start, one per draw plotted, one pixel apart. Each draw without
// the tested number moves it 1.1 pixels down, each draw with it 6.6 up, so that a number drawn at
// the expected rate of 5 in 35 keeps it level; the running sum is cut to whole pixels only for
// each point.
std::vector<gdi::Point> TrendCurve(const data::DrawStore& store, int selectedDraw, int selectableDraws,
                                   int testedNumber);

}  // namespace tavimar::analyses
