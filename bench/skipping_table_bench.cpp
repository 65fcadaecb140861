// The Skipping Habit Table: its full paint, and the redraw that every selector asks for, over the
// built-in history and over one of 30 000 draws, where every-draw span counts them all.
#include <benchmark/benchmark.h>

#include "analyses/skip_tally.h"
#include "analyses/skipping_table.h"
#include "screen_bench_support.h"

namespace tavimar::analyses {
namespace {

// Arguments: the draw count and the TestPeriod.
void BM_PaintSkippingTable(benchmark::State& state) {
  shell::AppState app(bench::StoreOf(static_cast<int>(state.range(0))));
  shell::ScreenWindow window(shell::ViewState::SkippingTable, nullptr);
  OpenSkippingTable(app);
  app.testPeriod = static_cast<int>(state.range(1));
  for (auto _ : state) {
    bench::Run(PaintSkippingTable, app, window);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintSkippingTable)->Args({872, 1})->Args({872, kEveryDrawPeriod})->Args({30000, kEveryDrawPeriod});

void BM_RedrawSkippingTable(benchmark::State& state) {
  shell::AppState app(bench::StoreOf(static_cast<int>(state.range(0))));
  shell::ScreenWindow window(shell::ViewState::SkippingTable, nullptr);
  OpenSkippingTable(app);
  app.testPeriod = static_cast<int>(state.range(1));
  bench::Run(PaintSkippingTable, app, window);
  for (auto _ : state) {
    app.testedNumber = app.testedNumber % 35 + 1;  // as "Number UP" does
    bench::Run(RedrawSkippingTable, app, window);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_RedrawSkippingTable)
    ->Args({872, 1})
    ->Args({872, kEveryDrawPeriod})
    ->Args({30000, 1})
    ->Args({30000, kEveryDrawPeriod});

void BM_TallySkips(benchmark::State& state) {
  const data::DrawStore store = bench::StoreOf(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(TallySkips(store, 17, SkippingSpan(kEveryDrawPeriod)));
}
BENCHMARK(BM_TallySkips)->Arg(872)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
