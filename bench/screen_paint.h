#pragma once

// A full paint of one screen as its window runs it: into the window's surface, with the text log
// following, on a LightGray text background.

#include <benchmark/benchmark.h>

#include "data/built_in_history.h"
#include "shell/palette.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"

namespace tavimar::bench {

// Runs a paint or redraw routine once into the window's whole surface.
inline void Draw(shell::ScreenWindow& window, shell::AppState& state, const shell::PaintRoutine& routine) {
  gdi::DeviceContext dc = window.OpenDC();
  dc.SetBkColor(shell::palette::LightGray);
  shell::PaintContext context{dc, state, window};
  routine(context);
  benchmark::DoNotOptimize(window.Surface().Pixels().data());
}

inline void PaintScreen(benchmark::State& loop, shell::AppState& state, shell::ViewState view,
                        const shell::PaintRoutine& paint) {
  shell::ScreenWindow window(view, nullptr);
  for (auto _ : loop) Draw(window, state, paint);
}

// The same on the built-in history, as the screen's opener leaves the shared values.
template <typename Open>
void PaintRepeatedly(benchmark::State& loop, shell::ViewState view, Open open, const shell::PaintRoutine& paint) {
  shell::AppState state{data::DrawStore(data::BuiltInHistory())};
  state.viewState = view;
  open(state);
  PaintScreen(loop, state, view, paint);
}

}  // namespace tavimar::bench
