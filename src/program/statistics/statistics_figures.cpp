/*
 * Converts the computed report and the check of a ticket into the plain figures that the
 * statistics window shows. Both functions compute afresh from the store at each call and keep
 * nothing.
 */
#include "program/statistics/statistics_figures.h"

#include "report/figure_tables.h"
#include "report/figure_text.h"
#include "report/number_check.h"
#include "report/report.h"

namespace tavimar::program {

shell::StatisticsFigures StatisticsFiguresOf(const data::DrawStore& store) {
  const report::Report report = report::ComputeReport(store);
  shell::StatisticsFigures figures;
  figures.summary = report::DrawsFromTo(report.draws);
  for (const report::SpanCounts& span : report.spans) {
    shell::StatisticsFigures::Span& shown = figures.spans.emplace_back();
    shown.name = report::SpanName(span);
    // `counts` is indexed by the number itself, the shown array from 0: number 1 goes to index 0
    // and number 35 to index 34.
    for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
      shown.numbers[n - 1] = {span.counts[n], span.expected, span.Deviation(n)};
    }
  }
  figures.tables = report::ReportTables(report);
  return figures;
}

shell::TicketFigures TicketFiguresOf(const data::DrawStore& store, const data::DrawRecord& numbers) {
  const report::NumberCheck check = report::CheckNumbers(store, numbers);
  shell::TicketFigures figures;
  figures.tables = report::CheckTables(check);
  for (const report::NumberCheck::Hit& hit : check.hits) {
    std::array<bool, data::kNumbersPerDraw>& matched = figures.matched.emplace_back();
    // The flags follow the order of the draw, not of the ticket: for ticket 3 9 17 22 30, a draw
    // of 3 5 17 20 30 gives true, false, true, false, true.
    for (std::size_t k = 0; k < matched.size(); ++k) matched[k] = numbers.Contains(hit.numbers.numbers[k]);
  }
  return figures;
}

}  // namespace tavimar::program
