/*
 * Turns a tally into the scale of a bar chart. The lowest and highest counts give the step in
 * pixels per count, and a walk up from the base line collects the ticks. Bars and ticks both
 * measure from the lowest count, so they agree.
 */
#include "analyses/count_scale.h"

#include "data/draw_record.h"

namespace tavimar::analyses {
namespace {

constexpr int kStartMaxCount = 1;
constexpr int kStartMinCount = 32000;
constexpr double kSmallestFractionalStep = 0.1;
constexpr double kLabelSpacing = 16.0;  // labelled ticks stand more than this many pixels apart

double Step(const ScaleStyle& style, int difference) {
  const double step = style.numerator / static_cast<double>(difference);
  // The lower limit keeps the step above zero; without it the tick loop would never end.
  if (style.fractional) return step < kSmallestFractionalStep ? kSmallestFractionalStep : step;
  const int whole = static_cast<int>(step);
  return whole == 0 ? 1 : whole;
}

}  // namespace

int CountScale::BarHeight(int count) const { return static_cast<int>((count - minCount) * pixelsPerCount); }

CountScale ComputeCountScale(const Tally& tally, const ScaleStyle& style, int excludedNumber) {
  CountScale scale{kStartMaxCount, kStartMinCount, 0.0, 0, {}};
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    if (n == excludedNumber) continue;
    const int count = tally[static_cast<std::size_t>(n)];
    if (count > scale.maxCount) scale.maxCount = count;
    if (count < scale.minCount) scale.minCount = count;
  }
  const int difference = scale.maxCount - scale.minCount;
  scale.pixelsPerCount = Step(style, difference > 0 ? difference : 1);
  // A step of 8 gives 16 / 8 + 1 = 3, so labels stand 24 pixels apart.
  scale.labelEvery = static_cast<int>(kLabelSpacing / scale.pixelsPerCount) + 1;

  int offset = 0;
  double sum = 0.0;
  int value = scale.minCount;
  while (offset + scale.pixelsPerCount < style.runsWhileBelow) {
    sum += scale.pixelsPerCount;
    // Truncating the running sum, not each step, stops drift: a step of 2.5 gives offsets 2, 5, 7,
    // 10.
    offset = static_cast<int>(sum);
    ++value;
    if (offset >= style.ticksWhileBelow) continue;
    const bool labelled = value % scale.labelEvery == 0;
    if (labelled || style.shortTicks) scale.ticks.push_back({value, offset, labelled});
  }
  return scale;
}

}  // namespace tavimar::analyses
