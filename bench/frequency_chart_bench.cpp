// The Frequency Chart's full paint, counting every draw of the history: the built-in 872 draws
// and 30 000 draws (150 000 numbers); and the count alone.
#include <benchmark/benchmark.h>

#include "analyses/archive_tally.h"
#include "analyses/frequency_chart.h"
#include "long_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintFrequencyChart(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  state.selection.selectedDraw = state.store.DrawCount() - 1;
  state.dateCountText = "Friday August  1, 1997        (872 Draws)";
  bench::PaintScreen(loop, state, shell::ViewState::FrequencyChart, PaintFrequencyChart);
}
BENCHMARK(BM_PaintFrequencyChart)->ArgName("draws")->Arg(0)->Arg(30000);

void BM_ArchiveTally(benchmark::State& loop) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(loop.range(0)));
  for (auto _ : loop) benchmark::DoNotOptimize(ArchiveTally(store, store.DrawCount() - 1));
}
BENCHMARK(BM_ArchiveTally)->ArgName("draws")->Arg(0)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
