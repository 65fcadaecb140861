// The report and the check as CSV: one table a section, each with a header row, a blank line
// between two tables. No field holds a comma, a quote or a line break, so none needs quoting.
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "report/fair_draw.h"
#include "report/figure_text.h"
#include "report/output.h"

namespace tavimar::report {
namespace {

class CsvTable {
 public:
  explicit CsvTable(const std::vector<std::string>& header) { Add(header); }
  void Add(const std::vector<std::string>& row) {
    for (std::size_t c = 0; c < row.size(); ++c) text_ += (c > 0 ? "," : "") + row[c];
    text_ += '\n';
  }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// Enough digits for a spreadsheet to recompute from.
std::string Real(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

std::string Int(int value) { return std::to_string(value); }

std::string Tables(std::initializer_list<const CsvTable*> tables) {
  std::string text;
  for (const CsvTable* table : tables) text += (text.empty() ? "" : "\n") + table->Text();
  return text;
}

std::string SpanTables(const AllSpanCounts& spans) {
  CsvTable counts({"span", "draws", "number", "count", "expected", "z"});
  for (const SpanCounts& span : spans) {
    for (int n = 1; n <= data::kHighestNumber; ++n) {
      counts.Add({SpanName(span), Int(span.draws), Int(n), Int(span.counts[n]), Real(span.expected),
                  Real(span.Deviation(n))});
    }
  }
  CsvTable tests({"span", "draws", "chi_squared", "scaled_chi_squared", "degrees_of_freedom", "p", "verdict"});
  for (const SpanCounts& span : spans) {
    tests.Add({SpanName(span), Int(span.draws), Real(span.test.statistic), Real(span.test.tested),
               Int(span.test.degreesOfFreedom), Real(span.test.p), Verdict(span.test.p)});
  }
  return Tables({&counts, &tests});
}

std::string NumberTable(const AllNumberHabits& numbers) {
  CsvTable table({"number", "current_skip", "longest_skip", "mean_skip", "expected_mean_skip", "overdue",
                  "regression_208", "regression_104", "regression_52", "regression_24", "regression_12"});
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    const NumberHabits& number = numbers[static_cast<std::size_t>(n)];
    std::vector<std::string> row{Int(n), Int(number.currentSkip), Int(number.longestSkip),
                                 number.meanSkip ? Real(*number.meanSkip) : "", Real(kExpectedMeanSkip),
                                 Real(number.overdue)};
    for (const std::string& factor : number.regressionFactors) row.push_back(factor);
    table.Add(row);
  }
  return table.Text();
}

std::string ShapeTables(const DrawShapes& shapes) {
  CsvTable splits({"shape", "of_five", "draws", "expected"});
  CsvTable tests({"shape", "chi_squared", "degrees_of_freedom", "p", "verdict"});
  for (const auto& [name, split] : {std::pair{"even", &shapes.even}, std::pair{"low", &shapes.low}}) {
    for (int k = 0; k <= data::kNumbersPerDraw; ++k)
      splits.Add({name, Int(k), Int(split->draws[k]), Real(split->expected[k])});
    tests.Add({name, Real(split->test.statistic), Int(split->test.degreesOfFreedom), Real(split->test.p),
               Verdict(split->test.p)});
  }
  const SumFigures& sum = shapes.sum;
  CsvTable sums({"mean", "standard_deviation", "fair_mean", "fair_standard_deviation", "z", "p", "verdict"});
  sums.Add({Real(sum.mean), Real(sum.standardDeviation), Real(sum.fairMean), Real(sum.fairStandardDeviation),
            Real(sum.meanDeviation), Real(sum.p), Verdict(sum.p)});
  return Tables({&splits, &tests, &sums});
}

}  // namespace

std::string ReportCsv(const Report& report) {
  return SpanTables(report.spans) + '\n' + NumberTable(report.numbers) + '\n' + ShapeTables(report.shapes);
}

std::string CheckCsv(const NumberCheck& check) {
  CsvTable matched({"matches", "draws", "expected"});
  for (int k = 0; k <= data::kNumbersPerDraw; ++k) matched.Add({Int(k), Int(check.matched[k]), Real(check.expected[k])});
  CsvTable hits({"draw", "date", "n1", "n2", "n3", "n4", "n5", "matches"});
  for (const NumberCheck::Hit& hit : check.hits) {
    std::vector<std::string> row{Int(hit.drawIndex), data::IsoDateText(data::DrawDateOf(hit.drawIndex))};
    for (const std::uint8_t n : hit.numbers.numbers) row.push_back(Int(n));
    row.push_back(Int(hit.matches));
    hits.Add(row);
  }
  return Tables({&matched, &hits});
}

}  // namespace tavimar::report
