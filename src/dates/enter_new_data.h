#pragma once

#include <optional>
#include <vector>

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::dates {

// Enter New Data (ViewState 13, over the data-entry calendar): the date of the chosen draw, five
// slots with the numbers chosen so far, the grid of 1 to 35 with a Red frame around each chosen
// number, and a line that says whether the five form a valid draw. A left click on a number
// chooses it or takes it back; "Save New Data and Exit" commits a valid draw and keeps it.

// Fills EntrySlots from RecentDraws[RecentSlot] in stored order (five empty slots for the next
// draw) and clears the ClickPoint.
void OpenEnterNewData(shell::AppState& state);

void PaintEnterNewData(shell::PaintContext& context);

// Applies the ClickPoint to the slots, once, if the grid took it in and it falls on a number, and
// draws the slots, the frames around the chosen numbers and the validity line; works out
// EntryValid.
void RedrawEntryGrid(shell::PaintContext& context);

// The left button on the screen: records the ClickPoint, and has the entry grid redrawn when the
// click is within the grid's bounds.
void EntryGridClick(shell::Shell& shell, shell::ScreenWindow& screen, const shell::Message& message);

// The keys of the screen: a number 1..35 typed (one or two digits, then Enter, Space or a pause
// where one digit could be followed by another) chooses it or takes it back as a click on it
// does, and two digits that make no number choose nothing; Backspace takes back a digit still
// waiting for a second, or else the number picked last.
// Each changes the entry and then has the grid redrawn. Enter and Space with no digit waiting
// are the focused button's.
bool EntryKey(shell::Shell& shell, shell::ScreenWindow& screen, shell::Key key);

// Any other input on the screen (a click, a button, a menu item, F1, Tab, an arrow or any key
// that types no number) first ends a number being typed, as the pause would a moment later.
void EntryInput(shell::Shell& shell, shell::ScreenWindow& screen, std::optional<shell::Key> key);

// The grid's numbers as a reader of the screen is given them: each with its box as its place,
// on while it is picked; a press of one picks or drops it as a click on it does.
std::vector<shell::ScreenCell> EntryCells(const shell::AppState& state);
void PressEntryCell(shell::Shell& shell, shell::ScreenWindow& screen, int number);

// What a close of the screen would lose: the numbers entered, when they are not those of the
// draw as stored (in any order). Saving them is offered when they are five.
std::optional<shell::UnsavedInput> UnsavedEntry(const shell::AppState& state);

// Button 1000 on this screen, and the save of the question before a close: with a valid entry,
// commits and keeps the draw, then closes as "Exit without Saving" does; when the draw cannot be
// kept, says why and stays with its input. With an invalid entry it does nothing. Returns
// whether it kept the draw and closed.
bool SaveNewDataAndExit(shell::Shell& shell, shell::ScreenWindow& screen);

void AddEnterNewData(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers);

}  // namespace tavimar::dates
