// The Random Numbers Generator: a full paint as the window runs it.
#include <benchmark/benchmark.h>

#include "analyses/random_generator.h"
#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/screen_window.h"

namespace tavimar::analyses {
namespace {

void BM_PaintRandomGenerator(benchmark::State& state) {
  shell::AppState app(data::DrawStore(data::BuiltInHistory()));
  app.randomSet = {8, 18, 28, 30, 33};  // many lit cells
  shell::ScreenWindow window(shell::ViewState::RandomGenerator, nullptr);
  for (auto _ : state) {
    gdi::DeviceContext dc = window.OpenDC();
    dc.SetBkColor(shell::palette::LightGray);
    shell::PaintContext context{dc, app, window};
    PaintRandomGenerator(context);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_PaintRandomGenerator);

}  // namespace
}  // namespace tavimar::analyses
