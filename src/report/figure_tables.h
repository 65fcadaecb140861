#pragma once

#include <vector>

#include "data/field_table.h"
#include "report/number_check.h"
#include "report/report.h"

namespace tavimar::report {

// The tables of the report, in this order: the counts of each span, the test of each span, the
// numbers' skips, ratings and factors, the even and low splits, their tests, and the sums. Each
// field with enough digits for a spreadsheet to recompute from.
std::vector<data::FieldTable> ReportTables(const Report& report);
// The tables of the check: the draws by their matches, and the draws with kListedMatches or more.
std::vector<data::FieldTable> CheckTables(const NumberCheck& check);

}  // namespace tavimar::report
