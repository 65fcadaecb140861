#pragma once

#include <string>

#include "data/draw_calendar.h"
#include "data/draw_record.h"
#include "report/span_counts.h"

namespace tavimar::report {

// The texts that every format writes alike.

// Rounded to `decimals`, "-" only before a value that is negative when rounded.
std::string Fixed(double value, int decimals);
// "1991-10-04".
std::string IsoDate(const data::DrawDate& date);
// "Friday October 4, 1991".
std::string LongDate(const data::DrawDate& date);
// "last 208", ... "last 12", "all".
std::string SpanName(const SpanCounts& span);
// The five numbers in stored order, with `separator` between them.
std::string NumbersText(const data::DrawRecord& record, const std::string& separator);

}  // namespace tavimar::report
