#include <cstddef>
#include <cstdint>
#include <string>

#include "data/csv/draw_csv.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"

namespace tavimar::data {
namespace {

// Writes `value` (0 to 99 999) in decimal at `out`; the place after it.
char* PutNumber(char* out, int value) {
  char digits[5];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) *out++ = digits[--count];
  return out;
}

}  // namespace

std::string FormatDrawCsv(const DrawHistory& history) {
  // No line is longer than "32766,2150-05-28,Thursday,31,32,33,34,35\n"; the text is written into
  // room for that many lines of it and cut to what it took.
  constexpr std::size_t kLongestLine = 41;
  std::string csv(kLongestLine * static_cast<std::size_t>(history.DrawCount() + 1), '\0');
  char* out = csv.data();
  for (const std::string_view column : kCsvColumns) {
    if (out != csv.data()) *out++ = ',';
    out += column.copy(out, column.size());
  }
  *out++ = '\n';
  for (int j = 0; j < history.DrawCount(); ++j) {
    const DrawDate date = DrawDateOf(j);
    out = PutNumber(out, j);
    *out++ = ',';
    out = WriteIsoDate(out, date);
    *out++ = ',';
    const std::string_view weekday = DayName(date.weekday);
    out += weekday.copy(out, weekday.size());
    for (const std::uint8_t number : history.Archive(j).numbers) {
      *out++ = ',';
      out = PutNumber(out, number);
    }
    *out++ = '\n';
  }
  csv.resize(static_cast<std::size_t>(out - csv.data()));
  return csv;
}

}  // namespace tavimar::data
