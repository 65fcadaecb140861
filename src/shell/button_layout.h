#pragma once

#include <span>

#include "shell/screen_table.h"

namespace tavimar::shell {

enum class Direction { Left, Right, Up, Down };

// The button an arrow key moves to from button `from`, by the layout of the screen: the nearest
// of those lying wholly beyond `from` in that direction, those that share some of its rows (or
// columns) first, then the closest, then the one whose middle is nearest to its middle, then the
// first created. None when nothing lies that way.
const ButtonDefinition* ButtonToward(std::span<const ButtonDefinition> buttons, int from, Direction direction);

}  // namespace tavimar::shell
