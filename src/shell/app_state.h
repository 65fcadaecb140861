#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/draw_selection.h"
#include "data/draw_store.h"
#include "gdi/geometry.h"
#include "shell/history_saver.h"
#include "shell/random_set.h"
#include "shell/view_state.h"

namespace tavimar::shell {

// The values the screens share. Screens talk to one another only through these; a screen reads
// what the screen that opened it, or the last selector command, left here.
struct AppState {
  explicit AppState(data::DrawStore drawStore) : store(std::move(drawStore)) {}

  data::DrawStore store;
  ViewState viewState = ViewState::MainWindow;  // the screen on top
  int testedNumber = 1;                         // 1 to 35
  int testPeriod = 1;                           // 1 to 6
  data::DrawSelection selection;
  std::string dateText;       // the selected draw's date, written by the calendar redraw
  std::string dateCountText;  // the same with the number of draws up to it
  RandomSet randomSet{};
  gdi::Point clickPoint;                     // the last click that a partial redraw is to apply
  std::optional<int> conjunctionClickX;      // x of the Conjunction Analyzer's last accepted press
  std::array<std::uint8_t, 5> entrySlots{};  // the draw being entered, 0 for an empty slot
  bool entryValid = false;
  std::vector<std::uint8_t> entryPicks;  // the numbers in the slots, in the order they were picked
  std::optional<int> entryDigit;         // a digit typed that a second one may make a number of
  HistorySaver* historySaver = nullptr;  // where saved draws are kept; none: for this run only
};

}  // namespace tavimar::shell
