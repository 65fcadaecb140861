/*
 * Works out where a button, key or menu item of a calendar takes the selection. An id is first
 * looked up as a CalendarStep, which one of the Step functions then applies; the Pick functions
 * instead go straight to a given draw. The Step and Pick functions leave the selection they are
 * given untouched and return a copy, so the caller has to store the result.
 */
#include "dates/calendar_steps.h"

#include <algorithm>
#include <array>

#include "data/recent_draws.h"

namespace tavimar::dates {
namespace {

using Kind = CalendarStep::Kind;
using shell::Key;

// The calendar's navigation buttons, each with the key that presses it and its step.
struct StepButton {
  int id;
  Key key;
  CalendarStep step;
};

// The array's length comes from the id range, so a row too many does not compile, and a missing
// one leaves a row with id 0 that the check below rejects.
constexpr std::array<StepButton, kLastStepButton - kFirstStepButton + 1> kStepButtons = {{
    {1021, Key::Left, {Kind::Back, 1}},       // "1 Draw Back"
    {1022, Key::Right, {Kind::Ahead, 1}},     // "1 Draw Ahead"
    {1023, Key::PageUp, {Kind::Back, 8}},     // "8 Draws Back"
    {1024, Key::PageDown, {Kind::Ahead, 8}},  // "8 Draws Ahead"
    {1025, Key::Home, {Kind::First}},         // "First Draw"
    {1026, Key::End, {Kind::Last}},           // "Last Draw"
}};

// The shared table takes the buttons as one range of ids.
constexpr bool IdsRunFromFirstToLast() {
  for (std::size_t i = 0; i < kStepButtons.size(); ++i) {
    if (kStepButtons[i].id != kFirstStepButton + static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(IdsRunFromFirstToLast());

// In the order of the menu items, since the offset from the first item is the index: command 403
// less 401 is 2, so 500 draws.
constexpr std::array<int, kGoItems> kMenuStepDraws = {100, 200, 500, 1000};

std::optional<int> MenuStepDraws(int command, int firstItem) {
  const int index = command - firstItem;
  if (index < 0 || index >= static_cast<int>(kMenuStepDraws.size())) return std::nullopt;
  return kMenuStepDraws[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<CalendarStep> CalendarStepOfButton(int id) {
  const auto button = std::ranges::find(kStepButtons, id, &StepButton::id);
  if (button == kStepButtons.end()) return std::nullopt;
  return button->step;
}

std::optional<int> StepButtonOfKey(Key key) {
  const auto button = std::ranges::find(kStepButtons, key, &StepButton::key);
  if (button == kStepButtons.end()) return std::nullopt;
  return button->id;
}

std::optional<CalendarStep> CalendarStepOfCommand(int command) {
  if (const auto draws = MenuStepDraws(command, kFirstGoBackItem)) return CalendarStep{Kind::Back, *draws};
  if (const auto draws = MenuStepDraws(command, kFirstGoForwardItem)) return CalendarStep{Kind::Ahead, *draws};
  return std::nullopt;
}

// Both ends clamp instead of refusing: with 1500 selectable draws, 1000 ahead of draw 900 stops at
// 1499, and 8 back from draw 5 at 0.
data::DrawSelection StepArchiveSelection(const data::DrawSelection& selection, const CalendarStep& step) {
  data::DrawSelection next = selection;
  const int last = selection.selectableDraws - 1;
  switch (step.kind) {
    case Kind::Back:
      next.selectedDraw = std::max(selection.selectedDraw - step.draws, 0);
      break;
    case Kind::Ahead:
      next.selectedDraw = std::min(selection.selectedDraw + step.draws, last);
      break;
    case Kind::First:
      next.selectedDraw = 0;
      break;
    case Kind::Last:
      next.selectedDraw = last;
      break;
  }
  return next;
}

data::DrawSelection StepRecentSelection(const data::DrawSelection& selection, const CalendarStep& step,
                                        const data::DrawStore& store) {
  data::DrawSelection next = selection;
  switch (step.kind) {
    case Kind::Back:
      next.recentSlot = std::max(selection.recentSlot - step.draws, 1);
      break;
    case Kind::Ahead:
      next.recentSlot = std::min(selection.recentSlot + step.draws, data::kOpenSlot);
      break;
    case Kind::First:
      return selection;
    case Kind::Last:
      next.recentSlot = data::kRecentCount;
      break;
  }
  // Read only after the slot is settled, so that both fields name the same draw, for a clamped
  // step too.
  next.selectedDraw = store.DrawIndexOfSlot(next.recentSlot);
  return next;
}

std::optional<data::DrawSelection> PickArchiveDraw(const data::DrawSelection& selection, int drawIndex) {
  if (drawIndex < 0 || drawIndex >= selection.selectableDraws) return std::nullopt;
  data::DrawSelection next = selection;
  next.selectedDraw = drawIndex;
  return next;
}

std::optional<data::DrawSelection> PickRecentDraw(const data::DrawSelection& selection, int drawIndex,
                                                  const data::DrawStore& store) {
  // The slots hold consecutive draws, so this inverts DrawIndexOfSlot: if slot 1 is draw 1000,
  // draw 1207 is in slot 208 and 1208 in the open slot 209.
  const int slot = drawIndex - store.DrawIndexOfSlot(1) + 1;
  // A negative drawIndex is refused by itself, whatever slot the subtraction gives.
  if (drawIndex < 0 || slot < 1 || slot > data::kOpenSlot) return std::nullopt;
  data::DrawSelection next = selection;
  next.recentSlot = slot;
  next.selectedDraw = drawIndex;
  return next;
}

}  // namespace tavimar::dates
