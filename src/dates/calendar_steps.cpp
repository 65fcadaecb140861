#include "dates/calendar_steps.h"

#include <algorithm>
#include <array>

#include "data/recent_draws.h"

namespace tavimar::dates {
namespace {

using Kind = CalendarStep::Kind;

constexpr std::array<CalendarStep, kLastStepButton - kFirstStepButton + 1> kButtonSteps = {{
    {Kind::Back, 1},   // 1021 "1 Draw Back"
    {Kind::Ahead, 1},  // 1022 "1 Draw Ahead"
    {Kind::Back, 8},   // 1023 "8 Draws Back"
    {Kind::Ahead, 8},  // 1024 "8 Draws Ahead"
    {Kind::First},     // 1025 "First Draw"
    {Kind::Last},      // 1026 "Last Draw"
}};

constexpr std::array<int, kGoItems> kMenuStepDraws = {100, 200, 500, 1000};

std::optional<int> MenuStepDraws(int command, int firstItem) {
  const int index = command - firstItem;
  if (index < 0 || index >= static_cast<int>(kMenuStepDraws.size())) return std::nullopt;
  return kMenuStepDraws[static_cast<std::size_t>(index)];
}

}  // namespace

std::optional<CalendarStep> CalendarStepOfButton(int id) {
  const int index = id - kFirstStepButton;
  if (index < 0 || index >= static_cast<int>(kButtonSteps.size())) return std::nullopt;
  return kButtonSteps[static_cast<std::size_t>(index)];
}

std::optional<CalendarStep> CalendarStepOfCommand(int command) {
  if (const auto draws = MenuStepDraws(command, kFirstGoBackItem)) return CalendarStep{Kind::Back, *draws};
  if (const auto draws = MenuStepDraws(command, kFirstGoForwardItem)) return CalendarStep{Kind::Ahead, *draws};
  return std::nullopt;
}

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
  const int slot = drawIndex - store.DrawIndexOfSlot(1) + 1;
  if (drawIndex < 0 || slot < 1 || slot > data::kOpenSlot) return std::nullopt;
  data::DrawSelection next = selection;
  next.recentSlot = slot;
  next.selectedDraw = drawIndex;
  return next;
}

}  // namespace tavimar::dates
