// The Random Numbers Generator: a full paint as the window runs it.
#include <benchmark/benchmark.h>

#include "analyses/random_generator.h"
#include "data/built_in_history.h"
#include "screen_paint.h"

namespace tavimar::analyses {
namespace {

void BM_PaintRandomGenerator(benchmark::State& loop) {
  shell::AppState state{data::DrawStore(data::BuiltInHistory())};
  state.randomSet = {8, 18, 28, 30, 33};  // many lit cells
  bench::PaintScreen(loop, state, shell::ViewState::RandomGenerator, PaintRandomGenerator);
}
BENCHMARK(BM_PaintRandomGenerator);

}  // namespace
}  // namespace tavimar::analyses
