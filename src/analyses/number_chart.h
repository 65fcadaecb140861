#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analyses/count_scale.h"
#include "analyses/tally.h"
#include "gdi/colour.h"
#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "shell/palette.h"
#include "shell/screen_cells.h"

namespace tavimar::analyses {

// The per-number charts: the numbers 1..35 along a horizontal axis, a bar over each.
inline constexpr int kChartBaseY = 355;  // bars rise from here
constexpr int BarX(int number) { return 16 * number + 49; }
constexpr int LabelX(int number) { return 16 * number + 45; }

// A bar `height` pixels high is a line kBarPen pixels wide from (BarX, kChartBaseY) up to its top,
// which the line does not paint: a bar 0 high ends just below the base, so only its base is painted.
inline constexpr int kBarPen = 3;
constexpr int BarTop(int height) { return height == 0 ? kChartBaseY + 1 : kChartBaseY - height; }
// The pixels the bar covers: the pen's square around each point of its line.
constexpr gdi::Rect BarExtents(int number, int height) {
  const int highest = height == 0 ? kChartBaseY : BarTop(height) + 1;
  return {BarX(number) - 1, highest - 1, BarX(number) + 2, kChartBaseY + 2};
}

// The bar of a number as a reader of the chart is given it, under that name.
shell::ScreenCell BarCell(int number, int height, std::string name);

// How one chart draws its bars and their scale.
struct BarChartStyle {
  ScaleStyle scale;
  int excludedNumber;  // gets no bar and no say in the scale; 0: none
  gdi::Colour labelColour;
  int labelX;
  int labelWidth;  // characters
  int baseLabelY;
  int labelledTickFrom;
  int labelledTickTo;
  gdi::Colour barColour;
  int guideFromX;

  // The same style with `number` left out.
  constexpr BarChartStyle Excluding(int number) const {
    BarChartStyle style = *this;
    style.excludedNumber = number;
    return style;
  }
};

// The Frequency Analyzer's counts over a span.
inline constexpr BarChartStyle kFrequencyAnalyzerStyle{
    .scale = {.numerator = 331, .fractional = false, .runsWhileBelow = 350, .ticksWhileBelow = 335, .shortTicks = true},
    .excludedNumber = 0,
    .labelColour = shell::palette::Navy,
    .labelX = 8,
    .labelWidth = 3,
    .baseLabelY = 350,
    .labelledTickFrom = 35,
    .labelledTickTo = 39,
    .barColour = shell::palette::Purple,
    .guideFromX = 41,
};
// The Conjunction Analyzer's companions of the tested number; use it Excluding(TestedNumber).
inline constexpr BarChartStyle kConjunctionStyle{
    .scale =
        {.numerator = 317, .fractional = false, .runsWhileBelow = 360, .ticksWhileBelow = 340, .shortTicks = false},
    .excludedNumber = 0,
    .labelColour = shell::palette::Purple,
    .labelX = 8,
    .labelWidth = 3,
    .baseLabelY = 348,
    .labelledTickFrom = 36,
    .labelledTickTo = 40,
    .barColour = shell::palette::Navy,
    .guideFromX = 44,
};
// The Frequency Chart's counts since the first draw, with a fractional step.
inline constexpr BarChartStyle kFrequencyChartStyle{
    .scale = {.numerator = 331, .fractional = true, .runsWhileBelow = 350, .ticksWhileBelow = 335, .shortTicks = true},
    .excludedNumber = 0,
    .labelColour = shell::palette::Purple,
    .labelX = 3,
    .labelWidth = 4,
    .baseLabelY = 355,
    .labelledTickFrom = 35,
    .labelledTickTo = 39,
    .barColour = shell::palette::Purple,
    .guideFromX = 41,
};

// The colour of each number's label.
using LabelColours = std::function<gdi::Colour(int number)>;

// The frame of a per-number chart, in its three steps:
// the LightGray text background, the red border around a cleared inside and the horizontal axis;
void NumberChartBackground(gdi::DeviceContext& dc);
// the labels 1..35 under the axis, the tens digit above the units digit;
void NumberChartLabels(gdi::DeviceContext& dc, const LabelColours& colourOf);
// the vertical axis.
void NumberChartVerticalAxis(gdi::DeviceContext& dc);
// All three.
void NumberChartFrame(gdi::DeviceContext& dc, const LabelColours& colourOf);

// The scale and the bars of a filled tally, bars from 35 down to 1 so that the bars of lower
// numbers cover the guides of higher ones.
void CountBarChart(gdi::DeviceContext& dc, const Tally& tally, const BarChartStyle& style);

// The bars CountBarChart draws, 1 to 35, each named by its count: "number 5: 42 draws".
std::vector<shell::ScreenCell> CountBarCells(const Tally& tally, const BarChartStyle& style);

}  // namespace tavimar::analyses
