#include "data/date_texts.h"

namespace tavimar::data {

std::string DayText(int day) {
  std::string text = std::to_string(day);
  if (text.size() < 2) text.insert(0, 1, ' ');
  return text;
}

std::string YearText(int year) { return std::to_string(year); }

std::string DateText(const DrawDate& date) {
  std::string text{DayName(date.weekday)};
  text += ' ';
  text += MonthName(date.month);
  text += ' ';
  text += DayText(date.day);
  text += ", ";
  text += YearText(date.year);
  return text;
}

std::string DateLine(std::string_view dateText) {
  constexpr std::size_t kWidth = 40;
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
  // Four digits of year, two of month and day: every draw a history can hold falls in 1991 to 2150.
  std::string text = "0000-00-00";
  const auto put = [&text](std::size_t end, std::size_t width, int value) {
    for (std::size_t i = end; i > end - width; value /= 10) text[--i] = static_cast<char>('0' + value % 10);
  };
  put(4, 4, date.year);
  put(7, 2, date.month);
  put(10, 2, date.day);
  return text;
}

std::string MonthHeading(int month, int year) {
  std::string heading{MonthName(month)};
  heading += "  ";
  heading += YearText(year);
  while (heading.size() < 30) heading = ' ' + heading + ' ';
  return heading;
}

}  // namespace tavimar::data
