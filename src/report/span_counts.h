#pragma once

#include <array>
#include <cstddef>

#include "analyses/tally.h"
#include "data/draw_store.h"
#include "report/chi_squared.h"

namespace tavimar::report {

// How often each number was drawn in one span of draws that ends with the newest, against chance.
struct SpanCounts {
  int draws = 0;
  bool everyDraw = false;  // the span of every draw since the first, not one of the screens' spans
  analyses::Tally counts{};
  double expected = 0;           // for every number alike
  double standardDeviation = 0;  // of a number's count under a fair draw
  ChiSquaredTest test;           // over the 35 counts

  // How many standard deviations the number's count lies above (or below) the expected count.
  double Deviation(std::size_t number) const;
};

// The screens' spans, the last 208, 104, 52, 24 and 12 draws, then every draw.
inline constexpr int kReportSpans = 6;
using AllSpanCounts = std::array<SpanCounts, kReportSpans>;

AllSpanCounts CountSpans(const data::DrawStore& store);

}  // namespace tavimar::report
