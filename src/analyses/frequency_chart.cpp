/*
 * Paints the counts from the start of the archive up to the selected draw as a bar chart, with the
 * two end dates below it, and registers the screen. Nothing is cached: each paint and each call of
 * the cells callback counts the archive again, so the work grows with selectedDraw.
 */
#include "analyses/frequency_chart.h"

#include "analyses/archive_tally.h"
#include "analyses/number_chart.h"
#include "shell/palette.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;
using shell::TextAt;

// The chart always counts from the first draw of the history.
constexpr const char* kFirstDrawDate = "Friday October 4, 1991";

}  // namespace

void PaintFrequencyChart(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  const shell::AppState& state = context.state;
  NumberChartBackground(dc);
  NumberChartLabels(dc, [](int) { return palette::Yellow; });

  dc.SetTextColor(palette::Navy);
  TextAt(dc, 50, 5, "Number of Times Numbers Drawn");
  TextAt(dc, 5, 391, "From:");
  TextAt(dc, 22, 407, "To:");
  dc.SetTextColor(palette::Blue);
  TextAt(dc, 51, 391, kFirstDrawDate);
  // This text is prepared elsewhere, while the bars follow selectedDraw; whoever changes one must
  // keep the other in step.
  TextAt(dc, 51, 407, state.dateCountText);

  NumberChartVerticalAxis(dc);
  CountBarChart(dc, ArchiveTally(state.store, state.selection.selectedDraw), kFrequencyChartStyle);
}

void AddFrequencyChart(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::FrequencyChart];
  screen.paint = PaintFrequencyChart;
  screen.cells = [](const shell::AppState& state) {
    return CountBarCells(ArchiveTally(state.store, state.selection.selectedDraw), kFrequencyChartStyle);
  };
}

}  // namespace tavimar::analyses
