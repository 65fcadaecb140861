#pragma once

#include <string>

#include "data/draw_record.h"
#include "report/span_counts.h"

namespace tavimar::report {

// The texts that every format writes alike.

// Rounded to `decimals`, "-" only before a value that is negative when rounded.
std::string Fixed(double value, int decimals);
// "872 draws, Friday October 4, 1991 to Friday August 1, 1997": the draws of a history of that many.
std::string DrawsFromTo(int draws);
// "last 208", ... "last 12", "all".
std::string SpanName(const SpanCounts& span);
// The five numbers in stored order, with `separator` between them.
std::string NumbersText(const data::DrawRecord& record, const std::string& separator);

}  // namespace tavimar::report
