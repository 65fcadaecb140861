#pragma once

#include <optional>

#include "data/draw_selection.h"
#include "data/draw_store.h"
#include "shell/keys.h"

namespace tavimar::dates {

// How a navigation control of a calendar screen moves the selection.
struct CalendarStep {
  enum class Kind { Back, Ahead, First, Last };
  Kind kind;
  int draws = 0;  // for Back and Ahead
};

// The calendar buttons, "1 Draw Back" to "Last Draw", and the "Go Back" and "Go Forward" items by
// 100, 200, 500 and 1000 draws.
inline constexpr int kFirstStepButton = 1021;
inline constexpr int kLastStepButton = 1026;
inline constexpr int kFirstGoBackItem = 301;
inline constexpr int kFirstGoForwardItem = 401;
inline constexpr int kGoItems = 4;

// The step of a calendar button (1021..1026) or of a "Go Back" / "Go Forward" item (301..304,
// 401..404), if the id is one.
std::optional<CalendarStep> CalendarStepOfButton(int id);
std::optional<CalendarStep> CalendarStepOfCommand(int command);

// The calendar button that a key presses, if any: Left and Right, PageUp and PageDown, Home and
// End for one, eight and all draws back and ahead.
std::optional<int> StepButtonOfKey(shell::Key key);

// The chart and graph calendars: SelectedDraw moves within 0 .. SelectableDraws - 1; a step past
// either end stops at it.
data::DrawSelection StepArchiveSelection(const data::DrawSelection& selection, const CalendarStep& step);

// The data-entry calendar: RecentSlot moves within 1 .. 209 (209 is the next draw, reached only
// by the Ahead steps; Last goes to the newest stored draw, slot 208), and SelectedDraw follows
// as the DrawIndex of that slot. There is no First step here: it leaves the selection alone.
data::DrawSelection StepRecentSelection(const data::DrawSelection& selection, const CalendarStep& step,
                                        const data::DrawStore& store);

// A draw picked by its day on the month grid. The chart and graph calendars take it if it is one
// of their SelectableDraws; the data-entry calendar if one of its slots 1..209 holds it.
std::optional<data::DrawSelection> PickArchiveDraw(const data::DrawSelection& selection, int drawIndex);
std::optional<data::DrawSelection> PickRecentDraw(const data::DrawSelection& selection, int drawIndex,
                                                  const data::DrawStore& store);

}  // namespace tavimar::dates
