#pragma once

#include <string>
#include <string_view>

#include "gdi/geometry.h"

namespace tavimar::shell {

// An item of a screen's drawing that a reader of the screen is given beside its texts: a number of
// a grid that is picked or not, a day of a calendar that is chosen or not, a bar of a chart.
struct ScreenCell {
  enum class Kind {
    Toggle,  // a press picks it or drops it; `on` while it is picked
    Choice,  // a press chooses it; `on` while it is the one chosen
    Bar,     // read as an item of the list of the chart's bars
  };
  Kind kind;
  int id;  // which one, to the screen that a press goes to: a number, a draw
  std::string name;
  gdi::Rect extents;  // in client pixels
  bool on = false;

  // A cell that can be pressed carries the text it shows as its name.
  bool Pressable() const { return kind != Kind::Bar; }
};

// What the list of a chart's bars is called.
inline constexpr std::string_view kChartBarsName = "bars of the numbers 1 to 35";

}  // namespace tavimar::shell
