// The report's and the check's tables of fields, which the CSV and the statistics window show.
#include "report/figure_tables.h"

#include <concepts>
#include <cstdio>
#include <string>
#include <utility>

#include "analyses/spans.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "report/fair_draw.h"
#include "report/figure_text.h"
#include "report/figure_words.h"

namespace tavimar::report {
namespace {

using Shown = data::FieldTable::Shown;

// A column's header name and how its fields are shown; a name alone in braces leaves them as
// written.
struct Column {
  const char* name;
  Shown shown = Shown::AsWritten;
};

// `explanation` in the words of the text report, on one line.
data::FieldTable Table(std::string title, const std::string& explanation, std::initializer_list<Column> columns) {
  data::FieldTable table;
  table.title = std::move(title);
  table.explanation = OnOneLine(explanation);
  // header and shown grow together, so that the same index means the same column in both. The rows
  // added later carry no names: their fields must follow the order of this list.
  for (const Column& column : columns) {
    table.header.emplace_back(column.name);
    table.shown.push_back(column.shown);
  }
  return table;
}

// Enough digits for a spreadsheet to recompute from.
std::string Real(double value) {
  // Ten significant digits without trailing zeros: 5 x 872 / 35 becomes 124.5714286, and 0.05
  // stays 0.05. The longest result, with sign and a three-digit exponent, fits well within 32
  // characters.
  char text[32];
  std::snprintf(text, sizeof text, "%.10g", value);
  return text;
}

// A std::uint8_t is promoted to int here, so a drawn number comes out as digits and not as a
// character. The constraint keeps out a double, which has to go through Real.
std::string Int(std::integral auto value) { return std::to_string(value); }

// Adds two tables: one row for each number in each span, then one row for each span's test.
void AddSpanTables(const AllSpanCounts& spans, std::vector<data::FieldTable>& tables) {
  data::FieldTable counts =
      Table("Counts of each number in each span", CountWords(),
            {{"span"}, {"draws"}, {"number"}, {"count"}, {"expected", Shown::TwoDecimals}, {"z", Shown::TwoDecimals}});
  for (const SpanCounts& span : spans) {
    // The counts are indexed by the number itself, so the loop starts at 1 and includes the
    // highest number.
    for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
      counts.rows.push_back(
          {SpanName(span), Int(span.draws), Int(n), Int(span.counts[n]), Real(span.expected), Real(span.Deviation(n))});
    }
  }
  data::FieldTable tests =
      Table("Test of each span", SpanTestWords() + ' ' + IndependenceWords() + ' ' + OneTestInTwentyWords(),
            {{"span"},
             {"draws"},
             {"chi_squared", Shown::TwoDecimals},
             {"scaled_chi_squared", Shown::TwoDecimals},
             {"degrees_of_freedom"},
             {"p", Shown::Chance},
             {"verdict"}});
  for (const SpanCounts& span : spans) {
    // Both forms of the statistic are written because p belongs to the scaled one: a statistic of
    // 30 is tested as 30 x 34/30 = 34. The verdict is worded from the same p, so the two fields
    // cannot disagree.
    tests.rows.push_back({SpanName(span), Int(span.draws), Real(span.test.statistic), Real(span.test.tested),
                          Int(span.test.degreesOfFreedom), Real(span.test.p), Verdict(span.test.p)});
  }
  tables.push_back(std::move(counts));
  tables.push_back(std::move(tests));
}

data::FieldTable NumberTable(const AllNumberHabits& numbers) {
  data::FieldTable table = Table("Each number's skips, rating and regression factors", HabitWords(),
                                 {{"number"},
                                  {"current_skip"},
                                  {"longest_skip"},
                                  {"mean_skip", Shown::TwoDecimals},
                                  {"expected_mean_skip", Shown::Hidden},
                                  {"overdue", Shown::TwoDecimals},
                                  {"regression_208"},
                                  {"regression_104"},
                                  {"regression_52"},
                                  {"regression_24"},
                                  {"regression_12"}});
  // The factors headed by their spans, as the text report heads them: its words say what they are
  // (and that chance gives a mean skip of 6).
  table.headings.resize(table.header.size());
  // Only the last kRegressionSpans headings are filled; the ones before them stay empty. With
  // eleven columns and five spans, p = 0 lands on index 6, the regression_208 column. The factor
  // columns must therefore stay last, and the resize must come after the header is complete.
  for (int p = 0; p < analyses::kRegressionSpans; ++p) {
    table.headings[table.headings.size() - analyses::kRegressionSpans + static_cast<std::size_t>(p)] =
        Int(analyses::SpanLength(p + 1));
  }
  for (int n = 1; n <= data::kHighestNumber; ++n) {
    const NumberHabits& number = numbers[static_cast<std::size_t>(n)];
    // A number without a mean skip gets an empty field, since a 0 would read as a real mean. The
    // expected mean skip is the same in each row, (1 - 1/7) / (1/7) = 6.
    std::vector<std::string> row{Int(n),
                                 Int(number.currentSkip),
                                 Int(number.longestSkip),
                                 number.meanSkip ? Real(*number.meanSkip) : "",
                                 Real(kExpectedMeanSkip),
                                 Real(number.overdue)};
    // The factors are texts already and go in unchanged, after the six fields above, in the order
    // of their columns.
    for (const std::string& factor : number.regressionFactors) row.push_back(factor);
    table.rows.push_back(std::move(row));
  }
  return table;
}

// The number of draws serves only the explanations; the figures all come from the shapes.
void AddShapeTables(const DrawShapes& shapes, int draws, std::vector<data::FieldTable>& tables) {
  data::FieldTable splits =
      Table("Even and low numbers of each draw", ShapeWords(draws) + ' ' + EvenWords() + ". " + LowWords() + '.',
            {{"shape"}, {"of_five"}, {"draws"}, {"expected", Shown::TwoDecimals}});
  data::FieldTable tests = Table(
      "Test of the even and low numbers", ShapeWords(draws) + ' ' + OneTestInTwentyWords(),
      {{"shape"}, {"chi_squared", Shown::TwoDecimals}, {"degrees_of_freedom"}, {"p", Shown::Chance}, {"verdict"}});
  // The pairs hold pointers, so neither split is copied. Each one adds six rows to the splits, for
  // 0 to 5 numbers of the group, and one row to the tests.
  for (const auto& [name, split] : {std::pair{"even", &shapes.even}, std::pair{"low", &shapes.low}}) {
    for (std::size_t k = 0; k < split->draws.size(); ++k)
      splits.rows.push_back({name, Int(k), Int(split->draws[k]), Real(split->expected[k])});
    // Each draw falls into exactly one of the six classes, so this statistic is compared unscaled
    // and, unlike the spans' test, needs no second column.
    tests.rows.push_back({name, Real(split->test.statistic), Int(split->test.degreesOfFreedom), Real(split->test.p),
                          Verdict(split->test.p)});
  }
  const SumFigures& sum = shapes.sum;
  data::FieldTable sums = Table("Sum of the five numbers", SumWords(sum),
                                {{"mean", Shown::TwoDecimals},
                                 {"standard_deviation", Shown::TwoDecimals},
                                 {"fair_mean", Shown::TwoDecimals},
                                 {"fair_standard_deviation", Shown::TwoDecimals},
                                 {"z", Shown::TwoDecimals},
                                 {"p", Shown::Chance},
                                 {"verdict"}});
  // One row only, with the deviation of the mean in standard errors under z.
  sums.rows.push_back({Real(sum.mean), Real(sum.standardDeviation), Real(sum.fairMean), Real(sum.fairStandardDeviation),
                       Real(sum.meanDeviation), Real(sum.p), Verdict(sum.p)});
  tables.push_back(std::move(splits));
  tables.push_back(std::move(tests));
  tables.push_back(std::move(sums));
}

}  // namespace

// The order of these calls is the order of the tables in the result.
std::vector<data::FieldTable> ReportTables(const Report& report) {
  std::vector<data::FieldTable> tables;
  AddSpanTables(report.spans, tables);
  tables.push_back(NumberTable(report.numbers));
  AddShapeTables(report.shapes, report.draws, tables);
  return tables;
}

std::vector<data::FieldTable> CheckTables(const NumberCheck& check) {
  data::FieldTable matched = Table("Draws by their matches with " + NumbersText(check.numbers, " "), MatchWords(),
                                   {{"matches"}, {"draws"}, {"expected", Shown::TwoDecimals}});
  // The index is the number of matches itself, and a class that no draw fell into still gets its
  // row, with 0 draws.
  for (std::size_t k = 0; k < check.matched.size(); ++k)
    matched.rows.push_back({Int(k), Int(check.matched[k]), Real(check.expected[k])});
  // A person reads the date as the calendars write it, and needs no index.
  data::FieldTable hits =
      Table("Draws with " + Int(kListedMatches) + " or more matches", "",
            {{"draw", Shown::Hidden}, {"date", Shown::InWords}, {"n1"}, {"n2"}, {"n3"}, {"n4"}, {"n5"}, {"matches"}});
  for (const NumberCheck::Hit& hit : check.hits) {
    // The index and the ISO date, then the five numbers and the matches: eight fields for the
    // eight columns.
    std::vector<std::string> row{Int(hit.drawIndex), data::IsoDateText(data::DrawDateOf(hit.drawIndex))};
    for (const std::uint8_t n : hit.numbers.numbers) row.push_back(Int(n));
    row.push_back(Int(hit.matches));
    hits.rows.push_back(std::move(row));
    // One entry for each row, added together with it, holding the long date for the table's only
    // InWords column. The row itself keeps the ISO date. Rows and words must stay in step, or a
    // date would stand beside another draw's numbers.
    hits.words.push_back({data::DrawLongDate(hit.drawIndex)});
  }
  return {std::move(matched), std::move(hits)};
}

}  // namespace tavimar::report
