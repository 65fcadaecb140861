/*
 * Builds the date texts by appending parts to a string. LongDate lays out the long form, which
 * DrawLongDate and DateText call with a fixed form; DateLine and DateCountText pad a finished date
 * text to a width and never cut it.
 */
#include "data/date_texts.h"

namespace tavimar::data {

std::string DayText(int day) {
  std::string text = std::to_string(day);
  if (text.size() < 2) text.insert(0, 1, ' ');
  return text;
}

std::string YearText(int year) { return std::to_string(year); }

std::string LongDate(const DrawDate& date, LongDateForm form) {
  std::string text{DayName(date.weekday)};
  text += form == LongDateForm::Wide ? "  " : " ";
  text += MonthName(date.month);
  text += ' ';
  text += form == LongDateForm::Plain ? std::to_string(date.day) : DayText(date.day);
  text += ", ";
  text += YearText(date.year);
  return text;
}

std::string DrawLongDate(int drawIndex) { return LongDate(DrawDateOf(drawIndex), LongDateForm::Plain); }

std::string DateText(const DrawDate& date) { return LongDate(date, LongDateForm::Padded); }

std::string DateLine(std::string_view dateText) {
  constexpr std::size_t kWidth = 40;
  // The sizes are unsigned, so without the test a text longer than 40 would ask for a huge number
  // of blanks.
  std::string line(dateText.size() < kWidth ? kWidth - dateText.size() : 0, ' ');
  line += dateText;
  return line;
}

std::string DateCountText(std::string_view dateText, int selectedDraw) {
  constexpr std::size_t kWidth = 29;
  std::string text{dateText};
  if (text.size() < kWidth) text.resize(kWidth, ' ');
  text += " (";
  text += std::to_string(selectedDraw + 1);
  text += selectedDraw == 0 ? " Draw)" : " Draws)";
  return text;
}

std::string IsoDateText(const DrawDate& date) {
  // Sized first, because WriteIsoDate overwrites characters that must already be there.
  std::string text(kIsoDateLength, '\0');
  WriteIsoDate(text.data(), date);
  return text;
}

// Each step adds two characters, so an even length such as 12 for "August  1997" ends at 30 and an
// odd one at 31.
std::string MonthHeading(int month, int year) {
  std::string heading{MonthName(month)};
  heading += "  ";
  heading += YearText(year);
  while (heading.size() < 30) heading = ' ' + heading + ' ';
  return heading;
}

}  // namespace tavimar::data
