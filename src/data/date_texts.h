#pragma once

#include <string>
#include <string_view>

#include "data/draw_calendar.h"

namespace tavimar::data {

// The date texts of the calendar screens. A blank pads every field, so that a text drawn at a
// fixed place covers the one drawn there before.

// The day as two characters: " 4", "15".
std::string DayText(int day);
// The year as four digits.
std::string YearText(int year);
// "Friday October  4, 1991": weekday, month, DayText, ", ", year.
std::string DateText(const DrawDate& date);
// The DateText right-aligned in 40 characters.
std::string DateLine(std::string_view dateText);
// The DateText left-aligned in 29 characters, then " (872 Draws)", or " (1 Draw)" for the first.
std::string DateCountText(std::string_view dateText, int selectedDraw);
// The date in ISO 8601, "1991-10-04", as the exchange format writes it.
std::string IsoDateText(const DrawDate& date);
// "August  1997" centred by one blank at each end per step, to 30 or 31 characters.
std::string MonthHeading(int month, int year);

}  // namespace tavimar::data
