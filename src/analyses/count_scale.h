#pragma once

#include <vector>

#include "analyses/tally.h"

namespace tavimar::analyses {

// How a bar chart turns the lowest and highest count into a step in pixels per count and into
// the ticks of its scale.
struct ScaleStyle {
  int numerator;        // the step is numerator / (MaxCount - MinCount)
  bool fractional;      // the step keeps its fraction (at least 0.1); otherwise truncated, at least 1
  int runsWhileBelow;   // the scale goes on while Offset + step is below this
  int ticksWhileBelow;  // ticks are drawn only at offsets below this
  bool shortTicks;      // the values between labels get a short tick
};

// One tick of the scale: it stands `offset` pixels above the base line and belongs to `value`.
struct ScaleTick {
  int value;
  int offset;
  bool labelled;
  friend bool operator==(const ScaleTick&, const ScaleTick&) = default;
};

// The scale of one tally under one style, as the chart draws it.
struct CountScale {
  int maxCount;
  int minCount;
  double pixelsPerCount;         // a whole number unless the style is fractional
  int labelEvery;                // labels stand on the multiples of it
  std::vector<ScaleTick> ticks;  // the ticks drawn, from the base up

  // The height in pixels of the bar of a count, truncated.
  int BarHeight(int count) const;
};

// The scale of `tally` over the numbers 1..35 but `excludedNumber` (0: none). MaxCount is at
// least 1. When every counted number has the same count the difference is taken as 1, so the
// step is always defined.
CountScale ComputeCountScale(const Tally& tally, const ScaleStyle& style, int excludedNumber = 0);

}  // namespace tavimar::analyses
