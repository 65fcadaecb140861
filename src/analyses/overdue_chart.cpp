/*
 * Rates every number from the store and paints the ratings as bars over a fixed scale of 0 to 10.
 * Unlike the count charts it does not use CountBarChart, because the heights arrive ready in
 * pixels from ComputeOverdueRatings. The cells callback computes the ratings again and names each
 * bar by its reading on that scale.
 */
#include "analyses/overdue_chart.h"

#include <cstdio>
#include <string>
#include <vector>

#include "analyses/number_chart.h"
#include "analyses/overdue_ratings.h"
#include "shell/decimal_text.h"
#include "shell/palette.h"
#include "shell/primitives.h"

namespace tavimar::analyses {
namespace {

using gdi::PenStyle;
namespace palette = shell::palette;

constexpr int kScaleUnits = 10;
constexpr int kGuideFromX = 45;
constexpr int kLabelAboveTick = 8;  // a scale label's top stands this far above its tick

void DrawScale(gdi::DeviceContext& dc) {
  dc.SetTextColor(palette::Navy);
  for (int j = 0; j <= kScaleUnits; ++j) {
    // Each unit is 33 pixels, so 10 stands 330 pixels above the base, at y 25.
    const int y = kChartBaseY - kOverduePixelsPerScaleUnit * j;
    dc.TextOut(18, y - kLabelAboveTick, shell::RightAligned(j, 2), 2);
    // Zero gets a label but no tick, as it lies on the base line.
    if (j > 0) shell::DrawLine(dc, 36, y, 39, y, PenStyle::Solid, 1, palette::Blue);
  }
}

// "number 5: rating 7.27": the bar's height read on the scale.
std::string RatingName(int number, int height) {
  char rating[16];
  std::snprintf(rating, sizeof rating, "%.2f", OverdueScaleReading(height));
  return "number " + std::to_string(number) + ": rating " + rating;
}

}  // namespace

// The ratings take only the store and always cover all five bands, so this value does not change
// the bars of this chart.
void OpenOverdueChart(shell::AppState& state) { state.testPeriod = 1; }

void PaintOverdueChart(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  const OverdueRatings ratings = ComputeOverdueRatings(context.state.store);
  NumberChartFrame(dc, [](int) { return palette::Yellow; });
  DrawScale(dc);
  // Guides run left across the columns of lower numbers, so going down from 35 lets the later bars
  // cover them.
  for (int n = data::kHighestNumber; n >= 1; --n) {
    const int x = BarX(n);
    const int top = BarTop(ratings.heights[static_cast<std::size_t>(n)]);
    shell::DrawLine(dc, x, kChartBaseY, x, top, PenStyle::Solid, kBarPen, palette::Maroon);
    // The guide runs one pixel above the bar's top.
    if (top < kChartBaseY) shell::DrawLine(dc, kGuideFromX, top - 1, x, top - 1, PenStyle::Dot, 1, palette::Magenta);
  }
}

void AddOverdueChart(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::OverdueChart];
  screen.open = OpenOverdueChart;
  screen.paint = PaintOverdueChart;
  screen.cells = [](const shell::AppState& state) {
    const OverdueRatings ratings = ComputeOverdueRatings(state.store);
    std::vector<shell::ScreenCell> bars;
    for (int n = 1; n <= data::kHighestNumber; ++n) {
      const int height = ratings.heights[static_cast<std::size_t>(n)];
      bars.push_back(BarCell(n, height, RatingName(n, height)));
    }
    return bars;
  };
}

}  // namespace tavimar::analyses
