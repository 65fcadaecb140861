#pragma once

// What the screen benchmarks share: a screen's window with the shared values, painted as the
// shell paints it, and histories longer than the built-in one.

#include <cstdint>
#include <utility>

#include "data/built_in_history.h"
#include "data/draw_store.h"
#include "shell/palette.h"
#include "shell/screen_variant.h"
#include "shell/screen_window.h"

namespace tavimar::bench {

// The built-in history followed by plausible draws up to `drawCount`, the same every run.
inline data::DrawStore LongStore(int drawCount) {
  data::DrawHistory history = data::BuiltInHistory();
  std::uint32_t seed = 12345;
  while (history.DrawCount() < drawCount) {
    data::DrawRecord record;
    for (int k = 0; k < data::kNumbersPerDraw;) {
      seed = seed * 1103515245u + 12345u;
      const auto n = static_cast<std::uint8_t>(seed >> 16) % data::kHighestNumber + 1;
      if (!record.Contains(n)) record.numbers[static_cast<std::size_t>(k++)] = static_cast<std::uint8_t>(n);
    }
    history.Append(record);
  }
  return data::DrawStore(std::move(history));
}

// The built-in history for 0, else a long one of that many draws.
inline data::DrawStore StoreOf(int drawCount) {
  return drawCount > 0 ? LongStore(drawCount) : data::DrawStore(data::BuiltInHistory());
}

// One screen and the shared values it paints from.
class ScreenPaint {
 public:
  ScreenPaint(shell::ViewState view, data::DrawStore store) : state_(std::move(store)), window_(view, nullptr) {
    state_.viewState = view;
  }

  shell::AppState& State() { return state_; }
  // What the screen's opener sets, as it sets it when the screen opens.
  void Open(const shell::ScreenCatalog& catalog) { catalog[window_.Screen()].open(state_); }

  // Runs a paint or redraw routine into the whole surface, with the screens' defaults.
  void Run(void (*routine)(shell::PaintContext&)) {
    gdi::DeviceContext dc = window_.OpenDC();
    dc.SetBkColor(shell::palette::LightGray);
    shell::PaintContext context{dc, state_, window_};
    routine(context);
  }

 private:
  shell::AppState state_;
  shell::ScreenWindow window_;
};

}  // namespace tavimar::bench
