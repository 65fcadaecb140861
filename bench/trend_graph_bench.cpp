// The Trend Graph's full paint over its longest span of 600 draws, and over the newest 600 of a
// history of 30 000 draws.
#include <benchmark/benchmark.h>

#include "analyses/trend_graph.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintTrendGraph(benchmark::State& state) {
  const int draws = static_cast<int>(state.range(0));
  bench::ScreenPaint screen(shell::ViewState::TrendGraph, bench::StoreOf(draws));
  shell::AppState& values = screen.State();
  values.selection.selectableDraws = values.store.DrawCount();
  values.selection.selectedDraw = values.store.DrawCount() - 600;
  values.dateText = "Friday October  4, 1991";
  values.testedNumber = 17;
  for (auto _ : state) screen.Run(PaintTrendGraph);
}
BENCHMARK(BM_PaintTrendGraph)->ArgName("draws")->Arg(0)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
