/*
 * Turns a draw history into CSV text, a header row and then one row per draw, oldest first; the
 * draw's index is its first field and also selects its date and numbers.
 */
#include <charconv>
#include <cstddef>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/draw_csv.h"

namespace tavimar::data {
namespace {

void AppendNumber(std::string& csv, int value) {
  // Room for the largest index, 32766; to_chars adds no terminating null, so `end` bounds the
  // append.
  char digits[8];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  csv.append(digits, end);
}

}  // namespace

std::string FormatDrawCsv(const DrawHistory& history) {
  // No line is longer than "32766,2150-05-28,Thursday,31,32,33,34,35\n".
  constexpr std::size_t kLongestLine = 41;
  std::string csv;
  // The extra line is for the header: 208 draws reserve 41 * 209 = 8569 bytes.
  csv.reserve(kLongestLine * static_cast<std::size_t>(history.DrawCount() + 1));
  for (const std::string_view column : kCsvColumns) {
    if (!csv.empty()) csv += ',';
    csv += column;
  }
  csv += '\n';
  for (int j = 0; j < history.DrawCount(); ++j) {
    const DrawDate date = DrawDateOf(j);
    AppendNumber(csv, j);
    csv += ',';
    csv += IsoDateText(date);
    csv += ',';
    csv += DayName(date.weekday);
    // Stored order is kept, which need not be ascending.
    for (const std::uint8_t number : history.Archive(j).numbers) {
      csv += ',';
      AppendNumber(csv, number);
    }
    csv += '\n';
  }
  return csv;
}

}  // namespace tavimar::data
