#pragma once

namespace tavimar::data {

// Which draw the calendar screens have selected. The values keep their last setting when the
// screens close; the next calendar screen to open sets them again.
struct DrawSelection {
  int selectedDraw = 0;     // a DrawIndex; DrawCount itself names the next draw
  int selectableDraws = 0;  // the calendar of the chart and graph screens selects 0 .. this - 1
  int recentSlot = 0;       // the data-entry calendar: RecentDraws entry 1..209 of selectedDraw
};

}  // namespace tavimar::data
