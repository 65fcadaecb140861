// The Frequency Chart's full paint, counting every draw of the history: the built-in 872 draws
// and 30 000 draws (150 000 numbers).
#include <benchmark/benchmark.h>

#include "analyses/archive_tally.h"
#include "analyses/frequency_chart.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintFrequencyChart(benchmark::State& state) {
  bench::ScreenPaint screen(shell::ViewState::FrequencyChart, bench::StoreOf(static_cast<int>(state.range(0))));
  shell::AppState& values = screen.State();
  values.selection.selectedDraw = values.store.DrawCount() - 1;
  values.dateCountText = "Friday August  1, 1997        (872 Draws)";
  for (auto _ : state) screen.Run(PaintFrequencyChart);
}
BENCHMARK(BM_PaintFrequencyChart)->ArgName("draws")->Arg(0)->Arg(30000);

void BM_ArchiveTally(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(ArchiveTally(store, store.DrawCount() - 1));
}
BENCHMARK(BM_ArchiveTally)->ArgName("draws")->Arg(0)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
