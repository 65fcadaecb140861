// The Frequency Analyzer: a full paint as the window runs it, and the tally and scale behind it.
#include <benchmark/benchmark.h>

#include "analyses/count_scale.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/number_chart.h"
#include "analyses/spans.h"
#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/screen_window.h"

namespace tavimar::analyses {
namespace {

void BM_PaintFrequencyAnalyzer(benchmark::State& state) {
  shell::AppState app(data::DrawStore(data::BuiltInHistory()));
  shell::ScreenWindow window(shell::ViewState::FrequencyAnalyzer, nullptr);
  OpenFrequencyAnalyzer(app);
  for (auto _ : state) {
    gdi::DeviceContext dc = window.OpenDC();
    dc.SetBkColor(shell::palette::LightGray);
    shell::PaintContext context{dc, app, window};
    PaintFrequencyAnalyzer(context);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintFrequencyAnalyzer);

void BM_TallyAndScaleOf208Draws(benchmark::State& state) {
  const data::DrawStore store(data::BuiltInHistory());
  for (auto _ : state) {
    const CountScale scale = ComputeCountScale(SpanTally(store, kFirstSpan), kFrequencyAnalyzerStyle.scale);
    benchmark::DoNotOptimize(scale.ticks.data());
  }
}
BENCHMARK(BM_TallyAndScaleOf208Draws);

}  // namespace
}  // namespace tavimar::analyses
