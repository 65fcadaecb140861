// The Skipping Habit Table: its full paint, and the redraw that every selector asks for, over the
// built-in history and over one of 30 000 draws, where the every-draw span counts them all.
#include <benchmark/benchmark.h>

#include "analyses/skip_tally.h"
#include "analyses/skipping_table.h"
#include "long_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;

// Arguments: the draw count and the TestPeriod.
void BM_PaintSkippingTable(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  OpenSkippingTable(state);
  state.testPeriod = static_cast<int>(loop.range(1));
  bench::PaintScreen(loop, state, ViewState::SkippingTable, PaintSkippingTable);
}
BENCHMARK(BM_PaintSkippingTable)->Args({872, 1})->Args({872, kEveryDrawPeriod})->Args({30000, kEveryDrawPeriod});

void BM_RedrawSkippingTable(benchmark::State& loop) {
  shell::AppState state(bench::StoreOf(static_cast<int>(loop.range(0))));
  shell::ScreenWindow window(ViewState::SkippingTable, nullptr);
  OpenSkippingTable(state);
  state.testPeriod = static_cast<int>(loop.range(1));
  bench::Draw(window, state, PaintSkippingTable);
  for (auto _ : loop) {
    state.testedNumber = state.testedNumber % 35 + 1;  // as "Number UP" does
    bench::Draw(window, state, RedrawSkippingTable);
  }
}
BENCHMARK(BM_RedrawSkippingTable)
    ->Args({872, 1})
    ->Args({872, kEveryDrawPeriod})
    ->Args({30000, 1})
    ->Args({30000, kEveryDrawPeriod});

void BM_TallySkipsOfEveryDraw(benchmark::State& loop) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(loop.range(0)));
  for (auto _ : loop) benchmark::DoNotOptimize(TallySkips(store, 17, SkippingSpan(kEveryDrawPeriod)));
}
BENCHMARK(BM_TallySkipsOfEveryDraw)->Arg(872)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
