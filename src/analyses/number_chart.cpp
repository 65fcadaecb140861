/*
 * Draws what the per-number charts share: the frame, the number labels, the count scale and the
 * bars. A chart paints the frame first, then passes its tally and style to CountBarChart.
 * CountBarCells describes the same bars without drawing, and the two agree because both take their
 * heights from ComputeCountScale with the same arguments.
 */
#include "analyses/number_chart.h"

#include <string>
#include <string_view>
#include <utility>

#include "data/draw_record.h"
#include "shell/decimal_text.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {
namespace {

using gdi::PenStyle;
namespace palette = shell::palette;

constexpr int kAxisY = 357;
constexpr int kAxisX = 40;
constexpr int kTensRowY = 360;
constexpr int kUnitsRowY = 376;
constexpr int kShortTickFrom = 37;
constexpr int kTickTo = 39;
constexpr int kLabelAboveTick = 8;  // a scale label's top stands this far above its tick

std::string DrawsText(int count) { return std::to_string(count) + (count == 1 ? " draw" : " draws"); }

}  // namespace

void NumberChartBackground(gdi::DeviceContext& dc) {
  dc.SetBkColor(palette::LightGray);
  shell::FillBox(dc, 1, 1, 637, 439, 3, palette::Red);
  shell::DrawLine(dc, 38, kAxisY, 630, kAxisY, PenStyle::Solid, 3, palette::DarkGreen);
}

void NumberChartLabels(gdi::DeviceContext& dc, const LabelColours& colourOf) {
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    dc.SetTextColor(colourOf(n));
    // Padding to two characters gives every number a tens and a units character: 7 becomes a blank
    // over 7, and 23 becomes 2 over 3.
    const std::string digits = shell::RightAligned(n, 2);
    dc.TextOut(LabelX(n), kTensRowY, std::string_view(digits).substr(0, 1), 1);
    dc.TextOut(LabelX(n), kUnitsRowY, std::string_view(digits).substr(1, 1), 1);
  }
}

void NumberChartVerticalAxis(gdi::DeviceContext& dc) {
  shell::DrawLine(dc, kAxisX, 5, kAxisX, 356, PenStyle::Solid, 3, palette::DarkGreen);
}

void NumberChartFrame(gdi::DeviceContext& dc, const LabelColours& colourOf) {
  NumberChartBackground(dc);
  NumberChartLabels(dc, colourOf);
  NumberChartVerticalAxis(dc);
}

void CountBarChart(gdi::DeviceContext& dc, const Tally& tally, const BarChartStyle& style) {
  // With counts from 20 to 60 and a numerator of 331 truncated, the step is 331 / 40 = 8 pixels; a
  // count of 42 then gives a bar of 22 * 8 = 176 pixels with its top at y 179.
  const CountScale scale = ComputeCountScale(tally, style.scale, style.excludedNumber);
  dc.SetTextColor(style.labelColour);
  for (const ScaleTick& tick : scale.ticks) {
    const int y = kChartBaseY - tick.offset;
    if (tick.labelled) {
      shell::TextAt(dc, style.labelX, y - kLabelAboveTick, shell::RightAligned(tick.value, style.labelWidth));
      shell::DrawLine(dc, style.labelledTickFrom, y, style.labelledTickTo, y, PenStyle::Solid, 1, palette::Purple);
    } else {
      shell::DrawLine(dc, kShortTickFrom, y, kTickTo, y, PenStyle::Solid, 1, palette::Purple);
    }
  }
  // The base line stands for the lowest count, not for zero, so bar heights show differences
  // between counts and not their proportions.
  shell::TextAt(dc, style.labelX, style.baseLabelY, shell::RightAligned(scale.minCount, style.labelWidth));

  for (int n = data::kHighestNumber; n >= 1; --n) {
    // The excluded number must be skipped here as well as in the scale, since its counter may lie
    // below minCount and give a negative height.
    if (n == style.excludedNumber) continue;
    const int count = tally[static_cast<std::size_t>(n)];
    const int top = BarTop(scale.BarHeight(count));
    shell::DrawLine(dc, BarX(n), kChartBaseY, BarX(n), top, PenStyle::Solid, kBarPen, style.barColour);
    // A bar of the lowest count has no height, so a guide would only run along the base.
    if (count != scale.minCount) {
      shell::DrawLine(dc, style.guideFromX, top, BarX(n), top, PenStyle::Dot, 1, palette::Magenta);
    }
  }
}

shell::ScreenCell BarCell(int number, int height, std::string name) {
  return {shell::ScreenCell::Kind::Bar, number, std::move(name), BarExtents(number, height)};
}

std::vector<shell::ScreenCell> CountBarCells(const Tally& tally, const BarChartStyle& style) {
  const CountScale scale = ComputeCountScale(tally, style.scale, style.excludedNumber);
  std::vector<shell::ScreenCell> bars;
  // Cells are listed in rising order, unlike the drawing order, which matters only for what covers
  // what.
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    if (n == style.excludedNumber) continue;
    const int count = tally[static_cast<std::size_t>(n)];
    bars.push_back(BarCell(n, scale.BarHeight(count), "number " + std::to_string(n) + ": " + DrawsText(count)));
  }
  return bars;
}

}  // namespace tavimar::analyses
