// The report and the check as CSV: their tables of fields, one after another.
#include "data/field_table.h"
#include "report/figure_tables.h"
#include "report/output.h"

namespace tavimar::report {

std::string ReportCsv(const Report& report) { return data::CommaSeparated(ReportTables(report)); }

std::string CheckCsv(const NumberCheck& check) { return data::CommaSeparated(CheckTables(check)); }

}  // namespace tavimar::report
