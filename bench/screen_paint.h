#pragma once

// A screen's full paint as its window runs it, over and over on the built-in history.
#include <benchmark/benchmark.h>

#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"

namespace tavimar::bench {

template <typename Open, typename Paint>
void PaintRepeatedly(benchmark::State& state, shell::ViewState view, Open open, Paint paint) {
  shell::AppState app(data::DrawStore(data::BuiltInHistory()));
  shell::ScreenWindow window(view, nullptr);
  app.viewState = view;
  open(app);
  for (auto _ : state) {
    gdi::DeviceContext dc = window.OpenDC();
    dc.SetBkColor(shell::palette::LightGray);
    shell::PaintContext context{dc, app, window};
    paint(context);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}

}  // namespace tavimar::bench
