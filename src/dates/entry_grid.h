#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "data/draw_record.h"
#include "gdi/geometry.h"
#include "shell/primitives.h"

namespace tavimar::dates {

// The five numbers being entered, slots 1..5 at index 0..4; 0 is an empty slot. The numbers in
// the slots are distinct.
using EntrySlots = std::array<std::uint8_t, 5>;

// A cell of the grid of numbers 1 to 35: number n stands in column (n - 1) div 7, row
// (n - 1) mod 7, so that each column holds seven numbers from top to bottom.
struct GridCell {
  int column;  // 0..4
  int row;     // 0..6
  friend constexpr bool operator==(const GridCell&, const GridCell&) = default;
};

inline constexpr int kGridColumns = 5;
inline constexpr int kGridRows = 7;

constexpr GridCell CellOfNumber(int number) { return {(number - 1) / kGridRows, (number - 1) % kGridRows}; }
constexpr int NumberOfCell(const GridCell& cell) { return kGridRows * cell.column + cell.row + 1; }

// The box painted around a cell: a FrameBox kBoxPen pixels wide from (41c + 61, 39r + 141) to
// (41c + 98, 39r + 176). The cell's number stands inside it, and so does the Red frame that marks
// the number picked.
inline constexpr int kBoxRight = 37;   // from the box's left
inline constexpr int kBoxBottom = 35;  // from its top
inline constexpr int kBoxPen = 3;
constexpr int CellLeft(const GridCell& cell) { return 41 * cell.column + 61; }
constexpr int CellTop(const GridCell& cell) { return 39 * cell.row + 141; }
// The pixels the box of the number covers, which a reader of the screen is given as its place. A
// click finds its cell by CellAtPoint, whose areas reach beyond the boxes.
constexpr gdi::Rect NumberBoxExtents(int number) {
  const GridCell cell = CellOfNumber(number);
  return shell::FrameBoxExtents(CellLeft(cell), CellTop(cell), CellLeft(cell) + kBoxRight, CellTop(cell) + kBoxBottom,
                                kBoxPen);
}

// Whether a click is one the grid takes in at all: inside 42 < x < 285, 142 < y < 411.
constexpr bool InEntryGridBounds(gdi::Point click) {
  return click.x > 42 && click.x < 285 && click.y > 142 && click.y < 411;
}

// The cell a click point falls in. Both divisions truncate toward zero, so x from 43 to 57 and y
// from 143 to 178 still give column 0 and row 0; a point that gives no column 0..4 and row 0..6
// is in no cell.
std::optional<GridCell> CellAtPoint(gdi::Point point);

// What a click on `number` does to the slots: a number that is in a slot leaves it; another takes
// the first empty slot, unless all five are full and nothing changes. Then the slots are sorted
// ascending, the empty ones first.
struct EntryToggle {
  EntrySlots slots;
  bool removed = false;  // the number left its slot, so its frame on the grid is to go
};
EntryToggle ToggleEntryNumber(const EntrySlots& slots, int number);

// Five numbers are chosen: the slots hold a draw that the store takes, five distinct numbers from
// 1 to 35.
constexpr bool IsCompleteEntry(const EntrySlots& slots) { return data::IsValidDraw(data::DrawRecord{slots}); }

}  // namespace tavimar::dates
