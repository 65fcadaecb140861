#pragma once

// What the screen benchmarks share: the shared values over a history of a given length, and a
// window of the screen to paint into.

#include "data/built_in_history.h"
#include "data/draw_store.h"
#include "shell/app_state.h"
#include "shell/palette.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"

namespace tavimar::bench {

// The built-in history, lengthened to `drawCount` draws by repeating its draws.
inline data::DrawStore StoreOf(int drawCount) {
  data::DrawHistory history = data::BuiltInHistory();
  const int builtIn = history.DrawCount();
  for (int j = builtIn; j < drawCount; ++j) history.Append(history.Archive(j % builtIn));
  return data::DrawStore(std::move(history));
}

// Runs a paint or redraw routine into the window's whole surface, as the shell does.
inline void Run(void (*routine)(shell::PaintContext&), shell::AppState& state, shell::ScreenWindow& window) {
  gdi::DeviceContext dc = window.OpenDC();
  dc.SetBkColor(shell::palette::LightGray);
  shell::PaintContext context{dc, state, window};
  routine(context);
}

}  // namespace tavimar::bench
