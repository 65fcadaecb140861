/*
 * Paints the counts of the span in testPeriod as a bar chart and registers the screen. Painting
 * and the cells callback each tally the store anew with the same span and style, so both describe
 * the same bars as long as the state is unchanged.
 */
#include "analyses/frequency_analyzer.h"

#include <string_view>

#include "analyses/number_chart.h"
#include "analyses/spans.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {

void OpenFrequencyAnalyzer(shell::AppState& state) { state.testPeriod = kFirstSpan; }

void PaintFrequencyAnalyzer(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  const int span = context.state.testPeriod;
  // The frame comes first because its background clears the area that the title and bars are drawn
  // on.
  NumberChartFrame(dc, [](int) { return shell::palette::Yellow; });
  dc.SetTextColor(shell::palette::Maroon);
  const std::string_view title = SpanTitle(span);
  shell::TextAt(dc, 435, 5, title);
  CountBarChart(dc, SpanTally(context.state.store, span), kFrequencyAnalyzerStyle);
}

void AddFrequencyAnalyzer(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::FrequencyAnalyzer];
  screen.open = OpenFrequencyAnalyzer;
  screen.paint = PaintFrequencyAnalyzer;
  screen.cells = [](const shell::AppState& state) {
    return CountBarCells(SpanTally(state.store, state.testPeriod), kFrequencyAnalyzerStyle);
  };
}

}  // namespace tavimar::analyses
