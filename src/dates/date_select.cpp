/*
 * Connects the date-selection calendars to the shell and carries their input into the shared
 * selection. Buttons and menu items arrive as messages and go through Step; keys press the
 * matching button; a click or a reader's press goes through PickDraw. Step and PickDraw store the
 * new selection in the AppState first and then send kRedrawCalendarCommand, since the redraw reads
 * it from there. The Open functions set the selection a calendar starts with, and AddDateSelect
 * registers it all.
 */
#include "dates/date_select.h"

#include <optional>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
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

// The case is chosen by the state's viewState, not by a window, because one handler table serves
// the buttons and menu items of all three calendars.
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
  // The key does not call Step itself: pressing the button leaves one path for both.
  shell.PressButton(calendar, *button);
  return true;
}

// The selection with `drawIndex` picked on the calendar, if the calendar may select it.
std::optional<data::DrawSelection> Picked(const shell::AppState& state, ViewState calendar, int drawIndex) {
  return calendar == ViewState::EnterDataCalendar ? PickRecentDraw(state.selection, drawIndex, state.store)
                                                  : PickArchiveDraw(state.selection, drawIndex);
}

// A draw picked by its day, with a click or a reader's press, is selected.
void PickDraw(shell::Shell& shell, shell::ScreenWindow& calendar, int drawIndex) {
  shell::AppState& state = shell.State();
  if (state.viewState != calendar.Screen()) return;  // its second-level screen is up
  const std::optional<data::DrawSelection> picked = Picked(state, calendar.Screen(), drawIndex);
  // Picking a draw outside the calendar's range changes nothing and causes no redraw.
  if (!picked) return;
  state.selection = *picked;
  shell.SendToMainWindow(shell::kRedrawCalendarCommand);
}

// A click on a day of the month grid that holds a draw the calendar may select selects it.
void DayClick(shell::Shell& shell, shell::ScreenWindow& calendar, const shell::Message& message) {
  const std::optional<CalendarCellPlace> place = CalendarCellAt(message.point);
  if (!place) return;
  // The cell is read against the month of the selected draw, the one on show, so the lookup comes
  // before the selection changes.
  if (const std::optional<int> draw = DrawInCell(shell.State().selection.selectedDraw, *place)) {
    PickDraw(shell, calendar, *draw);
  }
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
  // The view is captured by value, as the function is kept in the catalog after AddCalendar has
  // returned.
  screen.cells = [view](const shell::AppState& state) { return CalendarDays(state, view); };
  screen.press = PickDraw;
}

}  // namespace

std::vector<shell::ScreenCell> CalendarDays(const shell::AppState& state, ViewState calendar) {
  std::vector<shell::ScreenCell> days;
  const int selected = state.selection.selectedDraw;
  for (int row = 1; row <= kCalendarRows; ++row) {
    for (int column = 1; column <= kCalendarColumns; ++column) {
      const std::optional<int> draw = DrawInCell(selected, {row, column});
      // The same range test as in PickDraw, so that no day is listed here that a press would
      // refuse for its draw.
      if (!draw || !Picked(state, calendar, *draw)) continue;
      // The cell carries the DrawIndex, the number PickDraw takes.
      days.push_back({shell::ScreenCell::Kind::Choice, *draw, data::DrawLongDate(*draw), TileOf(row, column).cell,
                      *draw == selected});
    }
  }
  return days;
}

void OpenChartDateSelect(shell::AppState& state) {
  const int drawCount = state.store.DrawCount();
  // The newest draw, as indices start at 0: with 1500 draws it is 1499, the last one
  // StepArchiveSelection reaches.
  state.selection.selectedDraw = drawCount - 1;
  state.selection.selectableDraws = drawCount;
}

void OpenEntryDateSelect(shell::AppState& state) {
  // selectableDraws is left alone, as the steps and picks by slot do not read it.
  state.selection.recentSlot = data::kRecentCount;
  state.selection.selectedDraw = state.store.DrawIndexOfSlot(data::kRecentCount);
}

void OpenGraphDateSelect(shell::AppState& state) {
  // Starts at the oldest draw, the opposite end from the chart calendar.
  state.selection.selectedDraw = 0;
  state.selection.selectableDraws = state.store.DrawCount();
}

void AddDateSelect(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers) {
  AddCalendar(catalog, ViewState::FrequencyChartCalendar, OpenChartDateSelect);
  AddCalendar(catalog, ViewState::EnterDataCalendar, OpenEntryDateSelect);
  AddCalendar(catalog, ViewState::TrendGraphCalendar, OpenGraphDateSelect);

  using shell::MessageKind;
  handlers.AddRange(MessageKind::Button, kFirstStepButton, kLastStepButton, StepButton);
  // The ranges include both ends: 301 + 4 - 1 makes 304, the last "Go Back" item.
  handlers.AddRange(MessageKind::Command, kFirstGoBackItem, kFirstGoBackItem + kGoItems - 1, StepCommand);
  handlers.AddRange(MessageKind::Command, kFirstGoForwardItem, kFirstGoForwardItem + kGoItems - 1, StepCommand);
}

}  // namespace tavimar::dates
