// The raster work of a screen paint: its border, a screenful of text, long wide lines.
#include <benchmark/benchmark.h>

#include "resources/screen_font.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_geometry.h"

namespace tavimar::shell {
namespace {

// The surface and its context are made once, before the timed loop, so a pass costs only the
// border's drawing; each pass paints over the pixels of the last.
void BM_FillBoxScreenBorder(benchmark::State& state) {
  gdi::Surface surface = MakeScreenSurface();
  gdi::DeviceContext dc(surface, resources::ScreenFont());
  for (auto _ : state) {
    FillBox(dc, 1, 1, 637, 439, 3, palette::Red);
    // Handing over the pixel pointer keeps the compiler from treating the drawing as unused work.
    benchmark::DoNotOptimize(surface.Indices().data());
  }
}
BENCHMARK(BM_FillBoxScreenBorder);

void BM_TextOutFortyCharacters(benchmark::State& state) {
  gdi::Surface surface = MakeScreenSurface();
  gdi::DeviceContext dc(surface, resources::ScreenFont());
  dc.SetBkColor(palette::LightGray);
  dc.SetTextColor(palette::Yellow);
  // Thirteen leading blanks and the 27 characters of the date make the forty, so blank cells are
  // part of the measured text.
  constexpr std::string_view kLine = "             Thursday September 25, 1997";
  for (auto _ : state) {
    dc.TextOut(320, 96, kLine, static_cast<int>(kLine.size()));
    benchmark::DoNotOptimize(surface.Indices().data());
  }
}
BENCHMARK(BM_TextOutFortyCharacters);

void BM_DrawLineWidth5(benchmark::State& state) {
  gdi::Surface surface = MakeScreenSurface();
  gdi::DeviceContext dc(surface, resources::ScreenFont());
  for (auto _ : state) {
    // The line runs 625 across and 425 down, so it is a slanted one, not a plain horizontal or
    // vertical run.
    DrawLine(dc, 5, 5, 630, 430, gdi::PenStyle::Solid, 5, palette::Maroon);
    benchmark::DoNotOptimize(surface.Indices().data());
  }
}
BENCHMARK(BM_DrawLineWidth5);

}  // namespace
}  // namespace tavimar::shell
