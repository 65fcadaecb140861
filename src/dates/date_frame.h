#pragma once

#include "shell/screen_variant.h"

namespace tavimar::dates {

// The full paint of the three date-selection screens: the borders, the texts of the right
// panel, the calendar's grid, the five number boxes and the weekday row, then RedrawCalendar.
void PaintDateFrame(shell::PaintContext& context);

// What changes with the selection: the date line, the month grid with the selected day framed in
// Red, and the selected draw's five numbers. It also sets the shared DateText and DateCountText
// that the screens opened from a calendar show.
void RedrawCalendar(shell::PaintContext& context);

}  // namespace tavimar::dates
