// The scale of a bar chart: its step, its label spacing and the ticks it draws.
#include "analyses/count_scale.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "analyses/number_chart.h"

namespace tavimar::analyses {
namespace {

// A tally whose numbers 1, 2, ... hold `counts` in turn, over and over.
Tally Cycling(std::initializer_list<int> counts) {
  Tally tally{};
  const std::vector<int> values(counts);
  for (int n = 1; n <= 35; ++n)
    tally[static_cast<std::size_t>(n)] = values[static_cast<std::size_t>(n - 1) % values.size()];
  return tally;
}

std::vector<int> Offsets(const CountScale& scale, bool labelled) {
  std::vector<int> offsets;
  for (const ScaleTick& tick : scale.ticks) {
    if (tick.labelled == labelled) offsets.push_back(tick.offset);
  }
  return offsets;
}

std::vector<int> Values(const CountScale& scale, bool labelled) {
  std::vector<int> values;
  for (const ScaleTick& tick : scale.ticks) {
    if (tick.labelled == labelled) values.push_back(tick.value);
  }
  return values;
}

std::vector<int> Range(int first, int last, int step) {
  std::vector<int> values;
  for (int v = first; v <= last; v += step) values.push_back(v);
  return values;
}

TEST(CountScale, WorkedExamplesOfTheFrequencyAnalyzer) {
  struct Case {
    const char* name;
    Tally tally;
    int min, max;
    double step;
    int labelEvery;
    std::vector<int> labelledOffsets, labelledValues, shortOffsets, shortValues;
  };
  const Case cases[] = {
      {"counts 0 to 5", Cycling({0, 1, 2, 3, 4, 5}), 0, 5, 66, 1, {66, 132, 198, 264, 330}, {1, 2, 3, 4, 5}, {}, {}},
      // The steps at 336 and 348 are computed but not drawn.
      {"counts 14 to 41", Cycling({14, 20, 41, 33}), 14, 41, 12, 2, Range(24, 312, 24), Range(16, 40, 2),
       Range(12, 324, 24), Range(15, 41, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CountScale scale = ComputeCountScale(c.tally, kFrequencyAnalyzerStyle.scale);
    EXPECT_EQ(scale.minCount, c.min);
    EXPECT_EQ(scale.maxCount, c.max);
    EXPECT_EQ(scale.pixelsPerCount, c.step);
    EXPECT_EQ(scale.labelEvery, c.labelEvery);
    EXPECT_EQ(Offsets(scale, true), c.labelledOffsets);
    EXPECT_EQ(Values(scale, true), c.labelledValues);
    EXPECT_EQ(Offsets(scale, false), c.shortOffsets);
    EXPECT_EQ(Values(scale, false), c.shortValues);
  }
}

TEST(CountScale, BarHeightIsTheCountAboveTheLowestTimesTheStep) {
  const CountScale scale = ComputeCountScale(Cycling({14, 20, 41, 33}), kFrequencyAnalyzerStyle.scale);
  EXPECT_EQ(scale.BarHeight(14), 0);
  EXPECT_EQ(scale.BarHeight(15), 12);
  EXPECT_EQ(scale.BarHeight(41), 324);
}

TEST(CountScale, MaxCountStartsAtOneAndANarrowRangeTruncatesToAStepOfOne) {
  // Nothing counted: the range 0..1 gives the whole height to one count.
  const CountScale empty = ComputeCountScale(Tally{}, kFrequencyAnalyzerStyle.scale);
  EXPECT_EQ(empty.maxCount, 1);
  EXPECT_EQ(empty.minCount, 0);
  EXPECT_EQ(empty.pixelsPerCount, 331);
  EXPECT_EQ(empty.ticks, (std::vector<ScaleTick>{{1, 331, true}}));

  // A range wider than 331 counts gives a step of 1 and labels on every 17th value.
  const CountScale wide = ComputeCountScale(Cycling({0, 400}), kFrequencyAnalyzerStyle.scale);
  EXPECT_EQ(wide.pixelsPerCount, 1);
  EXPECT_EQ(wide.labelEvery, 17);
  EXPECT_EQ(wide.ticks.size(), 334u);  // offsets 1 .. 334
  EXPECT_EQ(Values(wide, true).front(), 17);
}

TEST(CountScale, ConjunctionStyleLeavesOutTheTestedNumberAndDrawsOnlyLabelledTicks) {
  Tally tally = Cycling({2, 4, 7});
  tally[9] = 0;  // the tested number's own counter, cleared
  const CountScale scale = ComputeCountScale(tally, kConjunctionStyle.scale, 9);
  EXPECT_EQ(scale.minCount, 2);
  EXPECT_EQ(scale.maxCount, 7);
  EXPECT_EQ(scale.pixelsPerCount, 63);  // Trunc(317 / 5)
  EXPECT_EQ(scale.labelEvery, 1);
  // The scale runs while Offset + 63 < 360 and draws below 340: counts 3 to 7.
  EXPECT_EQ(Offsets(scale, true), (std::vector<int>{63, 126, 189, 252, 315}));
  EXPECT_TRUE(Offsets(scale, false).empty());

  // 14..41 again: no short ticks on the odd counts, and the scale runs on to 336.
  const CountScale wider = ComputeCountScale(Cycling({14, 20, 41, 33}), kConjunctionStyle.scale);
  EXPECT_EQ(wider.pixelsPerCount, 11);
  EXPECT_EQ(wider.labelEvery, 2);
  EXPECT_TRUE(Offsets(wider, false).empty());
  EXPECT_EQ(Values(wider, true), Range(16, 44, 2));
  EXPECT_EQ(Offsets(wider, true).back(), 330);
}

TEST(CountScale, EqualCountsTakeTheDifferenceAsOne) {
  // In the Conjunction Analyzer: every companion drawn 3 times with the tested number.
  Tally tally{};
  for (int n = 1; n <= 35; ++n) tally[static_cast<std::size_t>(n)] = 3;
  tally[17] = 0;
  const CountScale conjunction = ComputeCountScale(tally, kConjunctionStyle.scale, 17);
  EXPECT_EQ(conjunction.minCount, 3);
  EXPECT_EQ(conjunction.maxCount, 3);
  EXPECT_EQ(conjunction.pixelsPerCount, 317);
  EXPECT_EQ(conjunction.ticks, (std::vector<ScaleTick>{{4, 317, true}}));

  // In the Frequency Chart: every number drawn as often.
  tally[17] = 3;
  const CountScale fractional = ComputeCountScale(tally, kFrequencyChartStyle.scale);
  EXPECT_EQ(fractional.pixelsPerCount, 331.0);
  EXPECT_EQ(fractional.BarHeight(3), 0);
}

TEST(CountScale, FractionalStyleKeepsTheFractionAndTicksOnTheTruncatedRunningSum) {
  // The full history: the lowest count 103, the highest 150.
  Tally tally = Cycling({103, 120, 150});
  const CountScale scale = ComputeCountScale(tally, kFrequencyChartStyle.scale);
  EXPECT_DOUBLE_EQ(scale.pixelsPerCount, 331.0 / 47.0);
  EXPECT_EQ(scale.labelEvery, 3);
  ASSERT_GE(scale.ticks.size(), 3u);
  EXPECT_EQ(scale.ticks[0], (ScaleTick{104, 7, false}));
  EXPECT_EQ(scale.ticks[1], (ScaleTick{105, 14, true}));
  EXPECT_EQ(scale.ticks[2], (ScaleTick{106, 21, false}));
  EXPECT_EQ(scale.ticks[6].offset, 49);       // Trunc(7 x 7.0425...)
  EXPECT_EQ(scale.ticks.back().offset, 331);  // 47 steps sum to 331.0000000000003
  EXPECT_EQ(scale.BarHeight(150), 331);
  EXPECT_EQ(scale.BarHeight(104), 7);

  // The first draw alone: five numbers counted once.
  Tally first{};
  for (int n : {7, 11, 17, 22, 34}) first[static_cast<std::size_t>(n)] = 1;
  const CountScale single = ComputeCountScale(first, kFrequencyChartStyle.scale);
  EXPECT_EQ(single.pixelsPerCount, 331.0);
  EXPECT_EQ(single.labelEvery, 1);
  EXPECT_EQ(single.ticks, (std::vector<ScaleTick>{{1, 331, true}}));
}

TEST(CountScale, FractionalStepIsRaisedToATenth) {
  const CountScale scale = ComputeCountScale(Cycling({0, 5000}), kFrequencyChartStyle.scale);
  EXPECT_DOUBLE_EQ(scale.pixelsPerCount, 0.1);
  EXPECT_EQ(scale.labelEvery, static_cast<int>(16 / 0.1) + 1);
  EXPECT_EQ(scale.BarHeight(5000), 500);
}

}  // namespace
}  // namespace tavimar::analyses
