/*
 * Maps clicks to grid cells and toggles numbers in a copy of the slots, which the caller stores
 * back.
 */
#include "dates/entry_grid.h"

#include <algorithm>

namespace tavimar::dates {

std::optional<GridCell> CellAtPoint(gdi::Point point) {
  // The point (150, 200) gives 92 / 41 = 2 and 60 / 39 = 1: column 2, row 1, number 16.
  const GridCell cell{(point.x - 58) / 41, (point.y - 140) / 39};
  if (cell.column < 0 || cell.column >= kGridColumns || cell.row < 0 || cell.row >= kGridRows) return std::nullopt;
  return cell;
}

EntryToggle ToggleEntryNumber(const EntrySlots& slots, int number) {
  EntryToggle toggle{slots};
  const auto held = std::ranges::find(toggle.slots, number);
  if (held != toggle.slots.end()) {
    *held = 0;
    toggle.removed = true;
  } else if (const auto empty = std::ranges::find(toggle.slots, 0); empty != toggle.slots.end()) {
    *empty = static_cast<std::uint8_t>(number);
  }
  std::ranges::sort(toggle.slots);
  return toggle;
}

}  // namespace tavimar::dates
