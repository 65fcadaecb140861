/*
 * Turns figures, the history's range, span labels and a draw's numbers into strings for the output
 * writers. The functions keep no state, and each returns a new string.
 */
#include "report/figure_text.h"

#include <cstdio>

#include "data/date_texts.h"
#include "data/draw_calendar.h"

namespace tavimar::report {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string fixed = text;
  // "-0.00" is a zero.
  if (fixed.front() == '-' && fixed.find_first_not_of("-0.") == std::string::npos) fixed.erase(0, 1);
  return fixed;
}

// Draws are indexed from 0, so 872 draws run from index 0 to index 871, hence draws - 1 for the
// last date.
std::string DrawsFromTo(int draws) {
  return std::to_string(draws) + " draws, " + data::DrawLongDate(0) + " to " + data::DrawLongDate(draws - 1);
}

std::string SpanName(const SpanCounts& span) { return span.everyDraw ? "all" : "last " + std::to_string(span.draws); }

std::string NumbersText(const data::DrawRecord& record, const std::string& separator) {
  std::string text;
  for (const std::uint8_t n : record.numbers) {
    if (!text.empty()) text += separator;
    text += std::to_string(n);
  }
  return text;
}

}  // namespace tavimar::report
