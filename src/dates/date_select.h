#pragma once

#include <vector>

#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::dates {

// The openers of the three date-selection screens set the selection they start on, every time:
// - the Frequency Chart's calendar, the newest draw, to pick the chart's end date;
// - the data-entry calendar, RecentDraws slot 208 (the newest draw), to pick a draw to change or
//   the next draw (slot 209) to enter;
// - the Trend Graph's calendar, the first draw, to pick the graph's start date.
void OpenChartDateSelect(shell::AppState& state);
void OpenEntryDateSelect(shell::AppState& state);
void OpenGraphDateSelect(shell::AppState& state);

// The days of the month grid that hold a draw the calendar may select, as a reader of the screen
// is given them: named by the draw's date ("Friday August 1, 1997"), placed on their tiles, on for
// the selected draw. A press of one selects it as a click on it does.
std::vector<shell::ScreenCell> CalendarDays(const shell::AppState& state, shell::ViewState calendar);

// The three screens, and the shared entries of their navigation: the buttons "1 Draw Back" to
// "Last Draw" and the "Go Back" and "Go Forward" items. Each step is clamped to the screen's
// range and then has the calendar redrawn in place, also when a bound left nothing to change.
// Left and Right, PageUp and PageDown, Home and End press the buttons of one, eight and all
// draws back and ahead; a click on a day of the month grid that holds a draw the screen may
// select selects it. While a calendar's second-level screen is up they do nothing.
void AddDateSelect(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::dates
