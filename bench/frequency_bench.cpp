// The Frequency Analyzer: a full paint as the window runs it, and the tally and scale behind it.
#include <benchmark/benchmark.h>

#include "analyses/count_scale.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/number_chart.h"
#include "analyses/spans.h"
#include "data/built_in_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintFrequencyAnalyzer(benchmark::State& loop) {
  shell::AppState state{data::DrawStore(data::BuiltInHistory())};
  OpenFrequencyAnalyzer(state);
  bench::PaintScreen(loop, state, shell::ViewState::FrequencyAnalyzer, PaintFrequencyAnalyzer);
}
BENCHMARK(BM_PaintFrequencyAnalyzer);

void BM_TallyAndScaleOf208Draws(benchmark::State& loop) {
  const data::DrawStore store(data::BuiltInHistory());
  for (auto _ : loop) {
    const CountScale scale = ComputeCountScale(SpanTally(store, kFirstSpan), kFrequencyAnalyzerStyle.scale);
    benchmark::DoNotOptimize(scale.ticks.data());
  }
}
BENCHMARK(BM_TallyAndScaleOf208Draws);

}  // namespace
}  // namespace tavimar::analyses
