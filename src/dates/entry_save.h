#pragma once

#include <optional>
#include <string>

#include "shell/app_state.h"

namespace tavimar::dates {

// Commits the five numbers of EntrySlots as the numbers of the draw that RecentSlot names: slots
// 1..208 change a past draw, 209 adds the next one. The history with them is kept first (through
// the AppState's HistorySaver, if it has one); only once it is kept do the store and the
// selection change, so the screens and the kept history never disagree. After an added draw
// RecentSlot is 208, the slot the new draw now stands in, and SelectedDraw still names it.
// When nothing was committed: what to tell the user, in plain words.
std::optional<std::string> SaveEntry(shell::AppState& state);

}  // namespace tavimar::dates
