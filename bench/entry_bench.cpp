// The draw-history file with a history of 30 000 draws: loading and checking it at start-up, and
// saving it (without the sync to disk, which measures the disk); the Enter New Data screen's full
// paint and its grid's redraw on a click.
#include <benchmark/benchmark.h>

#include "data/built_in_history.h"
#include "data/store_file.h"
#include "dates/enter_new_data.h"
#include "long_history.h"
#include "screen_paint.h"
#include "support/temp_folder.h"

namespace tavimar::dates {
namespace {

constexpr int kLongHistory = 30000;

const data::ReplaceOptions kNoSync{false, {}};

void BM_LoadStoreFileOf30000Draws(benchmark::State& loop) {
  const testing::TempFolder folder;
  const data::DrawStore store = bench::LongStore(kLongHistory);
  if (!data::StoreFile(folder.Path("draws.dat"), kNoSync).Save(store.History()).written)
    loop.SkipWithError("cannot save");
  for (auto _ : loop) {
    data::StoreFile file(folder.Path("draws.dat"));
    const data::LoadedHistory loaded = file.Load();
    if (!loaded.fromFile) loop.SkipWithError(loaded.problem.c_str());
    benchmark::DoNotOptimize(loaded.history.DrawCount());
  }
}
BENCHMARK(BM_LoadStoreFileOf30000Draws)->Unit(benchmark::kMicrosecond);

void BM_SaveStoreFileOf30000Draws(benchmark::State& loop) {
  const testing::TempFolder folder;
  const data::DrawStore store = bench::LongStore(kLongHistory);
  data::StoreFile file(folder.Path("draws.dat"), kNoSync);
  for (auto _ : loop) {
    if (!file.Save(store.History()).written) loop.SkipWithError("cannot save");
  }
}
BENCHMARK(BM_SaveStoreFileOf30000Draws)->Unit(benchmark::kMicrosecond);

shell::AppState EntryState() {
  shell::AppState state{data::DrawStore(data::BuiltInHistory())};
  state.selection.recentSlot = data::kRecentCount;
  state.dateText = "Friday August  1, 1997";
  OpenEnterNewData(state);
  return state;
}

void BM_PaintEnterNewData(benchmark::State& loop) {
  shell::AppState state = EntryState();
  bench::PaintScreen(loop, state, shell::ViewState::EnterNewData, PaintEnterNewData);
}
BENCHMARK(BM_PaintEnterNewData);

// A click on 6, which is chosen: out on one pass, in again on the next.
void BM_RedrawEntryGridOnAClick(benchmark::State& loop) {
  shell::AppState state = EntryState();
  shell::ScreenWindow window(shell::ViewState::EnterNewData, nullptr);
  for (auto _ : loop) {
    state.clickPoint = {79, 353};
    gdi::DeviceContext dc = window.OpenDC();
    shell::PaintContext context{dc, state, window};
    RedrawEntryGrid(context);
    benchmark::DoNotOptimize(window.Surface().Pixels().data());
  }
}
BENCHMARK(BM_RedrawEntryGridOnAClick);

}  // namespace
}  // namespace tavimar::dates
