#pragma once

// A full paint of one screen as its window runs it: into the window's surface, with the text log
// following, on a LightGray text background.

#include <benchmark/benchmark.h>

#include "shell/palette.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"

namespace tavimar::bench {

inline void PaintScreen(benchmark::State& loop, shell::AppState& state, shell::ViewState view,
                        const shell::PaintRoutine& paint) {
  shell::ScreenWindow window(view, nullptr);
  for (auto _ : loop) {
    gdi::DeviceContext dc = window.OpenDC();
    dc.SetBkColor(shell::palette::LightGray);
    shell::PaintContext context{dc, state, window};
    paint(context);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}

}  // namespace tavimar::bench
