/*
 * Picks the report, the check or both by what the request holds, and computes only what is
 * printed.
 */
#include "program/statistics/statistics_output.h"

#include "report/number_check.h"
#include "report/output.h"
#include "report/report.h"

namespace tavimar::program {

std::string StatisticsOutput(const StatisticsRequest& request, const data::DrawStore& store) {
  // Without a check withReport is not looked at: the report is printed either way.
  if (!request.check) return report::FormatReport(report::ComputeReport(store), request.format);
  const report::NumberCheck check = report::CheckNumbers(store, *request.check);
  if (!request.withReport) return report::FormatCheck(check, request.format);
  return report::FormatReportAndCheck(report::ComputeReport(store), check, request.format);
}

}  // namespace tavimar::program
