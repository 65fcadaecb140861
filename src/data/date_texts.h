#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/draw_calendar.h"

namespace tavimar::data {

// The texts of a draw's date: those of the calendar screens, where a blank pads every field so
// that a text drawn at a fixed place covers the one drawn there before, and the long and ISO
// dates that the statistics and the exchange format write.

// The day as two characters: " 4", "15".
std::string DayText(int day);
// The year as four digits.
std::string YearText(int year);
// How a long date lays out its parts: weekday, month, day, ", ", year.
enum class LongDateForm {
  Plain,   // "Friday October 4, 1991", as the statistics print it
  Padded,  // "Friday October  4, 1991": the day as DayText
  Wide,    // "Friday  October  4, 1991": Padded, with two blanks after the weekday (the Trend Graph)
};
std::string LongDate(const DrawDate& date, LongDateForm form);
// The Plain LongDate of the draw `drawIndex` of the draw calendar.
std::string DrawLongDate(int drawIndex);
// "Friday October  4, 1991", the date text of the calendar screens: the Padded LongDate.
std::string DateText(const DrawDate& date);
// The DateText right-aligned in 40 characters.
std::string DateLine(std::string_view dateText);
// The DateText left-aligned in 29 characters, then " (872 Draws)", or " (1 Draw)" for the first.
std::string DateCountText(std::string_view dateText, int selectedDraw);
// The date in ISO 8601, "1991-10-04", as the exchange format and the statistics write it.
std::string IsoDateText(const DrawDate& date);
// The kIsoDateLength characters of IsoDateText written at `out`, for a writer that builds its
// text in place; gives the place after them. Inline, since the exchange format writes one a line.
inline constexpr std::size_t kIsoDateLength = 10;
constexpr char* WriteIsoDate(char* out, const DrawDate& date) {
  // Four digits of year, two of month and day: every draw a history can hold falls in 1991 to 2150.
  const auto put = [&out](int value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
    out += width;
  };
  put(date.year, 4);
  *out++ = '-';
  put(date.month, 2);
  *out++ = '-';
  put(date.day, 2);
  return out;
}
// "August  1997" centred by one blank at each end per step, to 30 or 31 characters.
std::string MonthHeading(int month, int year);

}  // namespace tavimar::data
