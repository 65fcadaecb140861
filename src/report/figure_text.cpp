#include "report/figure_text.h"

#include <cstdio>

namespace tavimar::report {

std::string Fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string fixed = text;
  // "-0.00" is a zero.
  if (fixed.front() == '-' && fixed.find_first_not_of("-0.") == std::string::npos) fixed.erase(0, 1);
  return fixed;
}

std::string SpanName(const SpanCounts& span) {
  return span.everyDraw ? "all" : "last " + std::to_string(span.draws);
}

std::string NumbersText(const data::DrawRecord& record, const std::string& separator) {
  std::string text;
  for (const std::uint8_t n : record.numbers) {
    if (!text.empty()) text += separator;
    text += std::to_string(n);
  }
  return text;
}

}  // namespace tavimar::report
