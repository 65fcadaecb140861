#include "dates/date_select.h"

#include "data/recent_draws.h"
#include "dates/calendar_steps.h"
#include "dates/date_frame.h"
#include "shell/command_ids.h"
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
