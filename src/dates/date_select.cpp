#include "dates/date_select.h"

#include <optional>

#include "data/recent_draws.h"
#include "dates/calendar_page.h"
#include "dates/calendar_steps.h"
#include "dates/date_frame.h"
#include "shell/command_ids.h"
#include "shell/screen_window.h"
#include "shell/shell.h"

namespace tavimar::dates {
namespace {

using shell::ViewState;

void Step(shell::Shell& shell, const CalendarStep& step) {
  shell::AppState& state = shell.State();
  switch (state.viewState) {
    case ViewState::FrequencyChartCalendar:
    case ViewState::TrendGraphCalendar:
      state.selection = StepArchiveSelection(state.selection, step);
      break;
    case ViewState::EnterDataCalendar:
      state.selection = StepRecentSelection(state.selection, step, state.store);
      break;
    default:
      return;  // no calendar on top, or its second-level screen is up
  }
  shell.SendToMainWindow(shell::kRedrawCalendarCommand);
}

// The keys of a calendar each press the navigation button of the same step.
bool CalendarKey(shell::Shell& shell, shell::ScreenWindow& calendar, shell::Key key) {
  const std::optional<int> button = StepButtonOfKey(key);
  // The data-entry calendar has no "First Draw": Home is nothing there.
  if (!button || calendar.Button(*button) == nullptr) return false;
  shell.PressButton(calendar, *button);
  return true;
}

// A click on a day of the month grid that holds a draw the calendar may select selects it.
void DayClick(shell::Shell& shell, shell::ScreenWindow& calendar, const shell::Message& message) {
  shell::AppState& state = shell.State();
  if (state.viewState != calendar.Screen()) return;  // its second-level screen is up
  const std::optional<CalendarCellPlace> place = CalendarCellAt(message.point);
  if (!place) return;
  const std::optional<int> draw = DrawInCell(state.selection.selectedDraw, *place);
  if (!draw) return;
  const std::optional<data::DrawSelection> picked = calendar.Screen() == ViewState::EnterDataCalendar
                                                        ? PickRecentDraw(state.selection, *draw, state.store)
                                                        : PickArchiveDraw(state.selection, *draw);
  if (!picked) return;
  state.selection = *picked;
  shell.SendToMainWindow(shell::kRedrawCalendarCommand);
}

void StepButton(shell::Shell& shell, shell::ScreenWindow&, const shell::Message& message) {
  if (const auto step = CalendarStepOfButton(message.id)) Step(shell, *step);
}

void StepCommand(shell::Shell& shell, shell::ScreenWindow&, const shell::Message& message) {
  if (const auto step = CalendarStepOfCommand(message.id)) Step(shell, *step);
}

void AddCalendar(shell::ScreenCatalog& catalog, ViewState view, void (*open)(shell::AppState&)) {
  shell::ScreenVariant& screen = catalog[view];
  screen.open = open;
  screen.paint = PaintDateFrame;
  screen.redraw = RedrawCalendar;
  screen.keys = CalendarKey;
  screen.extra.Add(shell::MessageKind::MouseDown, 0, DayClick);
}

}  // namespace

void OpenChartDateSelect(shell::AppState& state) {
  const int drawCount = state.store.DrawCount();
  state.selection.selectedDraw = drawCount - 1;
  state.selection.selectableDraws = drawCount;
}

void OpenEntryDateSelect(shell::AppState& state) {
  state.selection.recentSlot = data::kRecentCount;
  state.selection.selectedDraw = state.store.DrawIndexOfSlot(data::kRecentCount);
}

void OpenGraphDateSelect(shell::AppState& state) {
  state.selection.selectedDraw = 0;
  state.selection.selectableDraws = state.store.DrawCount();
}

void AddDateSelect(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers) {
  AddCalendar(catalog, ViewState::FrequencyChartCalendar, OpenChartDateSelect);
  AddCalendar(catalog, ViewState::EnterDataCalendar, OpenEntryDateSelect);
  AddCalendar(catalog, ViewState::TrendGraphCalendar, OpenGraphDateSelect);

  using shell::MessageKind;
  handlers.AddRange(MessageKind::Button, kFirstStepButton, kLastStepButton, StepButton);
  handlers.AddRange(MessageKind::Command, kFirstGoBackItem, kFirstGoBackItem + kGoItems - 1, StepCommand);
  handlers.AddRange(MessageKind::Command, kFirstGoForwardItem, kFirstGoForwardItem + kGoItems - 1, StepCommand);
}

}  // namespace tavimar::dates
