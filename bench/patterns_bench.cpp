// The Patterns screen: its full paint, and the redraw that a click on a row asks for.
#include <benchmark/benchmark.h>

#include "analyses/patterns.h"
#include "screen_bench_support.h"

namespace tavimar::analyses {
namespace {

void BM_PaintPatterns(benchmark::State& state) {
  shell::AppState app(bench::StoreOf(static_cast<int>(state.range(0))));
  shell::ScreenWindow window(shell::ViewState::Patterns, nullptr);
  OpenPatterns(app);
  for (auto _ : state) {
    bench::Run(PaintPatterns, app, window);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintPatterns)->Arg(872)->Arg(30000);

void BM_RedrawPatternsAfterAClick(benchmark::State& state) {
  shell::AppState app(bench::StoreOf(static_cast<int>(state.range(0))));
  shell::ScreenWindow window(shell::ViewState::Patterns, nullptr);
  OpenPatterns(app);
  bench::Run(PaintPatterns, app, window);
  int row = 0;
  for (auto _ : state) {
    row = row % 35 + 1;
    app.clickPoint = {300, 9 * row + 33};
    bench::Run(RedrawPatterns, app, window);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_RedrawPatternsAfterAClick)->Arg(872)->Arg(30000);

}  // namespace
}  // namespace tavimar::analyses
