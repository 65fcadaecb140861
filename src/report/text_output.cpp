// The report and the check as a person reads them in a terminal.
#include <string>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "report/figure_text.h"
#include "report/figure_words.h"
#include "report/output.h"
#include "report/text_table.h"

namespace tavimar::report {
namespace {

// The underline has one '=' for each byte of the title, so it fits only titles in plain ASCII.
std::string Heading(const std::string& title) { return title + '\n' + std::string(title.size(), '=') + '\n'; }

// Each span takes two columns, the count and its z, so with the number in front a row has 1 + 6 x
// 2 = 13 cells. Header, expected counts and number rows have to walk the spans in the same order.
std::string SpanCountsText(const AllSpanCounts& spans) {
  std::string text = Heading("How often each number was drawn");
  text += CountWords() + "\n\n";
  TextTable counts(TextTable::kNoLabels);
  std::vector<std::string> header{"number"};
  std::vector<std::string> expected{"expected"};
  for (const SpanCounts& span : spans) {
    // The whole history is headed "all", which tells it from a screen span even if it happens to
    // be just as long.
    header.push_back(span.everyDraw ? "all" : std::to_string(span.draws));
    header.push_back("z");
    expected.push_back(Fixed(span.expected, 2));
    // No z belongs to the expected count; the empty cell keeps the next span's figure under its
    // own heading.
    expected.push_back("");
  }
  counts.Add(header);
  counts.Add(expected);
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
    std::vector<std::string> row{std::to_string(n)};
    for (const SpanCounts& span : spans) {
      row.push_back(std::to_string(span.counts[n]));
      row.push_back(Fixed(span.Deviation(n), 2));
    }
    counts.Add(row);
  }
  text += counts.Render();

  text += '\n' + SpanTestWords() + "\n\n";
  // Span and verdict are words and go left; the three figures between them go right.
  TextTable tests({0, 4});
  tests.Add({"span", "draws", "chi-squared", "scaled", "verdict"});
  for (const SpanCounts& span : spans) {
    tests.Add({SpanName(span), std::to_string(span.draws), Fixed(span.test.statistic, 2), Fixed(span.test.tested, 2),
               Verdict(span.test.p)});
  }
  text += tests.Render();
  text += '\n' + IndependenceWords() + ' ' + OneTestInTwentyWords() + '\n';
  return text;
}

std::string NumberHabitsText(const AllNumberHabits& numbers) {
  std::string text = Heading("Each number's skips and ratings");
  text += HabitWords() + "\n\n";
  TextTable table(TextTable::kNoLabels);
  // The last five headings stand for the regression factors in their stored order, so a change to
  // the regression spans has to be made here too.
  table.Add({"number", "current", "longest", "mean", "overdue", "208", "104", "52", "24", "12"});
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n) {
    const NumberHabits& number = numbers[n];
    std::vector<std::string> row{std::to_string(n), std::to_string(number.currentSkip),
                                 std::to_string(number.longestSkip), number.meanSkip ? Fixed(*number.meanSkip, 2) : "-",
                                 Fixed(number.overdue, 2)};
    // The factors are already text and go in as they are, "---.--" included, where the JSON gives
    // null.
    for (const std::string& factor : number.regressionFactors) row.push_back(factor);
    table.Add(row);
  }
  return text + table.Render();
}

std::string SplitText(const ShapeSplit& split, const std::string& name) {
  TextTable table(TextTable::kNoLabels);
  table.Add({name, "draws", "expected"});
  for (std::size_t k = 0; k < split.draws.size(); ++k) {
    table.Add({std::to_string(k), std::to_string(split.draws[k]), Fixed(split.expected[k], 2)});
  }
  // The two blanks in front of "chi-squared" match the table's indent of 2.
  return table.Render(2) + "  chi-squared " + Fixed(split.test.statistic, 2) + ", " +
         std::to_string(split.test.degreesOfFreedom) + " degrees of freedom: " + Verdict(split.test.p) + '\n';
}

std::string DrawShapesText(const DrawShapes& shapes, int draws) {
  std::string text = Heading("The shape of the draws");
  text += ShapeWords(draws) + "\n\n" + EvenWords() + ":\n";
  text += SplitText(shapes.even, "even");
  text += '\n' + LowWords() + ":\n";
  text += SplitText(shapes.low, "low");
  const SumFigures& sum = shapes.sum;
  // The default label column 0 suits this table, as its rows begin with words.
  TextTable sums;
  sums.Add({"", "draws", "fair draw"});
  sums.Add({"mean", Fixed(sum.mean, 2), Fixed(sum.fairMean, 2)});
  sums.Add({"standard deviation", Fixed(sum.standardDeviation, 2), Fixed(sum.fairStandardDeviation, 2)});
  text += "\nThe sum of the five numbers:\n" + sums.Render(2);
  text += "  " + SumWords(sum) + '\n';
  return text;
}

}  // namespace

std::string ReportText(const Report& report) {
  // Each part ends with a line break, so the one added between two parts makes a blank line.
  return "Tavimar 5 draw statistics: " + DrawsFromTo(report.draws) + "\n\n" + SpanCountsText(report.spans) + '\n' +
         NumberHabitsText(report.numbers) + '\n' + DrawShapesText(report.shapes, report.draws);
}

std::string CheckText(const NumberCheck& check) {
  std::string text =
      "Tavimar 5 draws that matched " + NumbersText(check.numbers, " ") + ": " + DrawsFromTo(check.draws) + "\n\n";
  TextTable table(TextTable::kNoLabels);
  table.Add({"matches", "draws", "expected"});
  for (std::size_t k = 0; k < check.matched.size(); ++k) {
    // Three decimals, because many matches are rare: five have a chance of 1 in 324632, so 1000
    // draws expect 0.003 of them, which two decimals would show as 0.00.
    table.Add({std::to_string(k), std::to_string(check.matched[k]), Fixed(check.expected[k], 3)});
  }
  text += table.Render() + '\n' + MatchWords() + "\n\n";
  text += "Draws with " + std::to_string(kListedMatches) + " or more matches:";
  // Without hits the word "none" ends the heading's own line and no table follows.
  if (check.hits.empty()) return text + " none\n";
  text += '\n';
  // Date and numbers are aligned left, the draw's index and its matches right.
  TextTable hits({1, 2});
  hits.Add({"draw", "date", "numbers", "matches"});
  for (const NumberCheck::Hit& hit : check.hits) {
    hits.Add({std::to_string(hit.drawIndex), data::DrawLongDate(hit.drawIndex), NumbersText(hit.numbers, " "),
              std::to_string(hit.matches)});
  }
  return text + hits.Render(2);
}

}  // namespace tavimar::report
