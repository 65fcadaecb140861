// The Patterns screen: its full paint, and the redraw that a click on a row asks for.
#include <benchmark/benchmark.h>

#include "analyses/patterns.h"
#include "long_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;

// Argument: the draw count; the map shows the last 208 whatever it is.
void BM_PaintPatterns(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  OpenPatterns(state);
  bench::PaintScreen(loop, state, ViewState::Patterns, PaintPatterns);
}
BENCHMARK(BM_PaintPatterns)->Arg(872)->Arg(30000);

void BM_RedrawPatternsAfterAClick(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  shell::ScreenWindow window(ViewState::Patterns, nullptr);
  OpenPatterns(state);
  bench::Draw(window, state, PaintPatterns);
  int row = 0;
  for (auto _ : loop) {
    row = row % 35 + 1;
    state.clickPoint = {300, 9 * row + 33};
    bench::Draw(window, state, RedrawPatterns);
  }
}
BENCHMARK(BM_RedrawPatternsAfterAClick)->Arg(872)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
