#include "dates/enter_new_data.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "data/draw_record.h"
#include "data/recent_draws.h"
#include "dates/entry_grid.h"
#include "dates/entry_save.h"
#include "dates/entry_typing.h"
#include "shell/command_ids.h"
#include "shell/decimal_text.h"
#include "shell/paint_routines.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"
#include "shell/shell.h"
#include "shell/shell_handlers.h"

namespace tavimar::dates {
namespace {

namespace palette = shell::palette;
using shell::TextAt;

constexpr int kSaveButton = 1000;

// A ClickPoint x that no grid cell matches: the redraw then applies no click.
constexpr int kNoClickX = 1000;

constexpr std::string_view kValidLine = "    Data is VALID and CAN be Saved     ";
constexpr std::string_view kInvalidLine = "Data is INVALID and CAN'T be Saved";

// Where slot s (1..5) stands.
constexpr int SlotLeft(int slot) { return 52 * slot; }

// The frame inside a number's cell that marks it chosen, or erases that mark in LightGray.
void FrameNumber(gdi::DeviceContext& dc, int number, gdi::Colour colour) {
  const GridCell cell = CellOfNumber(number);
  shell::FrameBox(dc, CellLeft(cell) + 6, CellTop(cell) + 5, CellLeft(cell) + 32, CellTop(cell) + 31, 4, colour);
}

// Chooses the number or takes it back, for a click on its cell and a typed number alike, and
// keeps the order in which the numbers in the slots were picked.
void ToggleEntry(shell::AppState& state, int number) {
  const EntryToggle toggle = ToggleEntryNumber(state.entrySlots, number);
  if (toggle.removed) {
    std::erase(state.entryPicks, number);
  } else if (toggle.slots != state.entrySlots) {
    state.entryPicks.push_back(static_cast<std::uint8_t>(number));
  }
  state.entrySlots = toggle.slots;
}

// A click the grid took in is applied once. A typed number redraws the grid too, and must find
// no click waiting: neither one applied before nor one outside the bounds that the truncating
// divisions would still place in a cell.
void ApplyClick(shell::AppState& state) {
  if (!InEntryGridBounds(state.clickPoint)) return;
  if (const auto cell = CellAtPoint(state.clickPoint)) ToggleEntry(state, NumberOfCell(*cell));
  state.clickPoint.x = kNoClickX;
}

// A number typed or taken back on the keyboard, or pressed by a reader of the screen, changes the
// entry itself; the grid is then redrawn on the screen the input reached.
void ToggleAndRedraw(shell::Shell& shell, shell::ScreenWindow& screen, int number) {
  ToggleEntry(shell.State(), number);
  shell.Redraw(screen);
}

// A digit still waiting for a second one makes its number on its own, as the pause after it does.
void EndTypedNumber(shell::Shell& shell, shell::ScreenWindow& screen) {
  const std::optional<int> waiting = std::exchange(shell.State().entryDigit, std::nullopt);
  if (!waiting) return;
  if (const std::optional<int> number = EndTyping(*waiting)) ToggleAndRedraw(shell, screen, *number);
}

// The keys that type a number, end it or take it back.
bool IsTypingKey(shell::Key key) {
  switch (key) {
    case shell::Key::Enter:
    case shell::Key::Space:
    case shell::Key::Pause:
    case shell::Key::Backspace:
      return true;
    default:
      return shell::DigitOf(key).has_value();
  }
}

}  // namespace

void OpenEnterNewData(shell::AppState& state) {
  state.clickPoint = {0, 0};
  state.entrySlots = state.store.Recent(state.selection.recentSlot).numbers;
  // The numbers of the draw count as picked in their stored order.
  state.entryPicks.clear();
  for (const std::uint8_t number : state.entrySlots) {
    if (number != 0) state.entryPicks.push_back(number);
  }
  state.entryDigit.reset();
}

void PaintEnterNewData(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  dc.SetBkColor(palette::LightGray);
  shell::FrameBox(dc, 1, 1, 636, 438, 3, palette::Red);
  dc.SetTextColor(palette::Navy);
  shell::FillBox(dc, 305, 238, 630, 326, 5, palette::Red);
  // The grid redraw that ends the paint must not apply the last click again.
  context.state.clickPoint.x = kNoClickX;
  TextAt(dc, 342, 254, "Use Left Mouse Button to Select or");
  TextAt(dc, 345, 274, "Deselect Numbers. Unwanted Old");
  TextAt(dc, 334, 294, "Numbers Should be First Deselected.");
  TextAt(dc, 41, 7, "Enter New Data for:");
  dc.SetTextColor(palette::Yellow);
  TextAt(dc, 80, 33, context.state.dateText);
  for (int s = 1; s <= data::kNumbersPerDraw; ++s) {
    shell::FillBox(dc, SlotLeft(s), 67, SlotLeft(s) + 38, 103, 3, palette::Red);
  }
  dc.SetTextColor(palette::Navy);
  for (int row = 0; row < kGridRows; ++row) {
    for (int column = 0; column < kGridColumns; ++column) {
      const GridCell cell{column, row};
      shell::FrameBox(dc, CellLeft(cell), CellTop(cell), CellLeft(cell) + kBoxRight, CellTop(cell) + kBoxBottom,
                      kBoxPen, palette::Navy);
      TextAt(dc, CellLeft(cell) + 11, CellTop(cell) + 10, shell::RightAligned(NumberOfCell(cell), 2));
    }
  }
  shell::RedrawAfterPaint(context, RedrawEntryGrid);
}

void RedrawEntryGrid(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  shell::AppState& state = context.state;
  dc.SetBkColor(palette::LightGray);
  ApplyClick(state);
  dc.SetTextColor(palette::Blue);
  for (int s = 1; s <= data::kNumbersPerDraw; ++s) {
    TextAt(dc, SlotLeft(s) + 6, 77,
           ' ' + shell::RightAligned(state.entrySlots[static_cast<std::size_t>(s - 1)], 2) + ' ');
  }
  // The frames follow the slots. A LightGray frame lies on LightGray or on the Red frame of a
  // number just taken back, inside its cell's box and clear of its text, so it erases that
  // mark and changes nothing else.
  for (int number = 1; number <= data::kHighestNumber; ++number) {
    const bool chosen = std::ranges::find(state.entrySlots, number) != state.entrySlots.end();
    FrameNumber(dc, number, chosen ? palette::Red : palette::LightGray);
  }
  state.entryValid = IsCompleteEntry(state.entrySlots);
  if (state.entryValid) {
    dc.SetTextColor(palette::Blue);
    TextAt(dc, 54, 114, kValidLine);
  } else {
    dc.SetTextColor(palette::Red);
    TextAt(dc, 57, 114, kInvalidLine);
  }
}

void EntryGridClick(shell::Shell& shell, shell::ScreenWindow&, const shell::Message& message) {
  shell.State().clickPoint = message.point;
  // Outside these bounds the point stays unapplied: the next paint moves it off the grid first.
  if (InEntryGridBounds(message.point)) shell.SendToMainWindow(shell::kRedrawEntryGridCommand);
}

std::vector<shell::ScreenCell> EntryCells(const shell::AppState& state) {
  std::vector<shell::ScreenCell> cells;
  for (int number = 1; number <= data::kHighestNumber; ++number) {
    const bool picked = std::ranges::find(state.entrySlots, number) != state.entrySlots.end();
    cells.push_back(
        {shell::ScreenCell::Kind::Toggle, number, std::to_string(number), NumberBoxExtents(number), picked});
  }
  return cells;
}

void PressEntryCell(shell::Shell& shell, shell::ScreenWindow& screen, int number) {
  if (shell.State().viewState != shell::ViewState::EnterNewData) return;
  if (number < 1 || number > data::kHighestNumber) return;
  ToggleAndRedraw(shell, screen, number);
}

std::optional<shell::UnsavedInput> UnsavedEntry(const shell::AppState& state) {
  EntrySlots entered = state.entrySlots;
  EntrySlots stored = state.store.Recent(state.selection.recentSlot).numbers;
  std::ranges::sort(entered);
  std::ranges::sort(stored);
  if (entered == stored) return std::nullopt;
  shell::UnsavedInput input{"Save the numbers of " + state.dateText + " before closing?", {}};
  if (IsCompleteEntry(state.entrySlots)) input.save = SaveNewDataAndExit;
  return input;
}

bool EntryKey(shell::Shell& shell, shell::ScreenWindow& screen, shell::Key key) {
  shell::AppState& state = shell.State();
  if (state.viewState != shell::ViewState::EnterNewData) return false;
  if (const std::optional<int> digit = shell::DigitOf(key)) {
    const TypedDigit typed = TypeDigit(state.entryDigit, *digit);
    state.entryDigit = typed.waiting;
    if (typed.number) ToggleAndRedraw(shell, screen, *typed.number);
    return true;
  }
  switch (key) {
    case shell::Key::Enter:
    case shell::Key::Space:
    case shell::Key::Pause:
      // Without a digit waiting, Enter and Space are the focused button's.
      if (!state.entryDigit) return false;
      EndTypedNumber(shell, screen);
      return true;
    case shell::Key::Backspace:
      // A digit still waiting goes first, then the numbers from the last one picked.
      if (state.entryDigit) {
        state.entryDigit.reset();
      } else if (!state.entryPicks.empty()) {
        ToggleAndRedraw(shell, screen, state.entryPicks.back());
      }
      return true;
    default:
      return false;
  }
}

void EntryInput(shell::Shell& shell, shell::ScreenWindow& screen, std::optional<shell::Key> key) {
  if (shell.State().viewState != shell::ViewState::EnterNewData || (key && IsTypingKey(*key))) return;
  EndTypedNumber(shell, screen);
}

bool SaveNewDataAndExit(shell::Shell& shell, shell::ScreenWindow& screen) {
  shell::AppState& state = shell.State();
  if (state.viewState != shell::ViewState::EnterNewData || !state.entryValid) return false;
  if (const auto refusal = SaveEntry(state)) {
    shell.ShowMessage(*refusal, screen);
    return false;
  }
  shell::ExitSecondLevel(shell, screen, {shell::MessageKind::Button, kSaveButton, {}});
  return true;
}

void AddEnterNewData(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::EnterNewData];
  screen.open = OpenEnterNewData;
  screen.paint = PaintEnterNewData;
  screen.redraw = RedrawEntryGrid;
  screen.extra.Add(shell::MessageKind::MouseDown, 0, EntryGridClick);
  screen.extra.Add(shell::MessageKind::Button, kSaveButton,
                   [](shell::Shell& shell, shell::ScreenWindow& receiver, const shell::Message&) {
                     SaveNewDataAndExit(shell, receiver);
                   });
  screen.keys = EntryKey;
  screen.input = EntryInput;
  screen.cells = EntryCells;
  screen.press = PressEntryCell;
  screen.unsaved = UnsavedEntry;
}

}  // namespace tavimar::dates
