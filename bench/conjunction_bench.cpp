// The Conjunction Analyzer: a full paint.
#include <benchmark/benchmark.h>

#include "analyses/conjunction_analyzer.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintConjunctionAnalyzer(benchmark::State& state) {
  bench::PaintRepeatedly(state, shell::ViewState::ConjunctionAnalyzer, OpenConjunctionAnalyzer,
                         PaintConjunctionAnalyzer);
}
BENCHMARK(BM_PaintConjunctionAnalyzer);

}  // namespace
}  // namespace tavimar::analyses
