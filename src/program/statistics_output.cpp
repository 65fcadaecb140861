/*
 * Picks the computation by whether the request carries check numbers, so a check leaves the full
 * report uncomputed, and renders the result in the requested format.
 */
#include "program/statistics_output.h"

#include "report/number_check.h"
#include "report/output.h"
#include "report/report.h"

namespace tavimar::program {

std::string StatisticsOutput(const StatisticsRequest& request, const data::DrawStore& store) {
  if (request.check) return report::FormatCheck(report::CheckNumbers(store, *request.check), request.format);
  return report::FormatReport(report::ComputeReport(store), request.format);
}

}  // namespace tavimar::program
