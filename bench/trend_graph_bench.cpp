// The Trend Graph's full paint over its longest span of 600 draws, the newest 600 of the built-in
// history and of one of 30 000 draws.
#include <benchmark/benchmark.h>

#include "analyses/trend_curve.h"
#include "analyses/trend_graph.h"
#include "long_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintTrendGraph(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  state.selection.selectableDraws = state.store.DrawCount();
  state.selection.selectedDraw = state.store.DrawCount() - kTrendGraphDraws;
  state.dateText = "Friday October  4, 1991";
  state.testedNumber = 17;
  bench::PaintScreen(loop, state, shell::ViewState::TrendGraph, PaintTrendGraph);
}
BENCHMARK(BM_PaintTrendGraph)->ArgName("draws")->Arg(0)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
