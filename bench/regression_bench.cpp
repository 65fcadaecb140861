// The Regression Analyzer: a full paint, and the regression behind it.
#include <benchmark/benchmark.h>

#include "analyses/regression.h"
#include "analyses/regression_analyzer.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintRegressionAnalyzer(benchmark::State& state) {
  // The opener runs once on the built-in history before timing starts; each pass then opens a
  // fresh device context on the same window and paints, so the opener's work is not in the figure.
  bench::PaintRepeatedly(state, shell::ViewState::RegressionAnalyzer, OpenRegressionAnalyzer, PaintRegressionAnalyzer);
}
BENCHMARK(BM_PaintRegressionAnalyzer);

void BM_ComputeRegression(benchmark::State& state) {
  // Built outside the loop, so that loading the history is not timed with the regression.
  const data::DrawStore store(data::BuiltInHistory());
  for (auto _ : state) {
    const Regression regression = ComputeRegression(store, 17);
    benchmark::DoNotOptimize(regression.spans.data());
  }
}
BENCHMARK(BM_ComputeRegression);

}  // namespace
}  // namespace tavimar::analyses
