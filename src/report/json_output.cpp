// The report and the check as one JSON object each, or both as the two members of one. The keys keep their order, and a
// figure the screens print as text is given as the number it shows.
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "report/fair_draw.h"
#include "report/figure_text.h"
#include "report/output.h"

namespace tavimar::report {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

// The statistic, and for the numbers' counts the scaled one that is tested.
Json Test(const ChiSquaredTest& test, bool scaled) {
  // ordered_json keeps keys in the order they are added, so the scaled statistic has to go in
  // before the update to stand next to the plain one.
  Json json = {{"chi_squared", test.statistic}};
  if (scaled) json["scaled_chi_squared"] = test.tested;
  json.update(Json{{"degrees_of_freedom", test.degreesOfFreedom},
                   {"p", test.p},
                   {"fair", test.p >= kSignificanceLevel},
                   {"verdict", Verdict(test.p)}});
  return json;
}

// Draws count from 0, so a history of 100 draws ends with the date of draw 99. It needs at least
// one draw, or the last date would be asked for draw -1.
Json DrawRange(int draws) {
  return {{"draws", draws},
          {"first_date", data::IsoDateText(data::DrawDateOf(0))},
          {"last_date", data::IsoDateText(data::DrawDateOf(draws - 1))}};
}

// "3.10" as 3.1; a factor out of its field ("---.--") as null.
Json FactorNumber(const std::string& text) {
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // strtod stops at the first character it can't use: in "---.--" that is the very first, so
  // nothing was read. Text left over after a number gives null as well.
  if (end == text.c_str() || *end != '\0') return nullptr;
  return value;
}

Json SpanJson(const SpanCounts& span) {
  Json counts = Json::array();
  // Number n stands at position n - 1 of the JSON array, since entry 0 of the counts is left out.
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n)
    counts.push_back({{"number", n}, {"count", span.counts[n]}, {"z", span.Deviation(n)}});
  Json json = {{"span", SpanName(span)},
               {"draws", span.draws},
               {"expected", span.expected},
               {"standard_deviation", span.standardDeviation},
               {"counts", std::move(counts)}};
  json.update(Test(span.test, true));
  return json;
}

Json NumberJson(std::size_t n, const NumberHabits& number) {
  Json factors = Json::array();
  // A factor without a value stays in the array as null, so the others keep their positions, from
  // 208 draws down to 12.
  for (const std::string& factor : number.regressionFactors) factors.push_back(FactorNumber(factor));
  // mean_skip is null, not 0, for a number that came once or never: 0 is the mean of a number that
  // came in one draw after another.
  return {{"number", n},
          {"current_skip", number.currentSkip},
          {"longest_skip", number.longestSkip},
          {"mean_skip", number.meanSkip ? Json(*number.meanSkip) : Json(nullptr)},
          {"overdue", number.overdue},
          {"regression_factors", std::move(factors)}};
}

// `key` names the class in each entry: with "even", class 2 starts with "even": 2.
Json SplitJson(const ShapeSplit& split, const char* key) {
  Json classes = Json::array();
  for (std::size_t k = 0; k < split.draws.size(); ++k)
    classes.push_back({{key, k}, {"draws", split.draws[k]}, {"expected", split.expected[k]}});
  Json json = {{"numbers", split.marked}, {"classes", std::move(classes)}};
  json.update(Test(split.test, false));
  return json;
}

Json ReportObject(const Report& report) {
  Json spans = Json::array();
  for (const SpanCounts& span : report.spans) spans.push_back(SpanJson(span));
  Json numbers = Json::array();
  for (std::size_t n = 1; n <= data::kHighestNumber; ++n) numbers.push_back(NumberJson(n, report.numbers[n]));
  const SumFigures& sum = report.shapes.sum;
  // The range makes the object, so its three keys come first and those added below follow in the
  // order of these lines.
  Json json = DrawRange(report.draws);
  json["spans"] = std::move(spans);
  json["expected_mean_skip"] = kExpectedMeanSkip;
  json["numbers"] = std::move(numbers);
  json["even"] = SplitJson(report.shapes.even, "even");
  json["low"] = SplitJson(report.shapes.low, "low");
  json["sum"] = {{"mean", sum.mean},
                 {"standard_deviation", sum.standardDeviation},
                 {"fair_mean", sum.fairMean},
                 {"fair_standard_deviation", sum.fairStandardDeviation},
                 {"z", sum.meanDeviation},
                 {"p", sum.p},
                 {"fair", sum.p >= kSignificanceLevel},
                 {"verdict", Verdict(sum.p)}};
  return json;
}

Json CheckObject(const NumberCheck& check) {
  Json matched = Json::array();
  for (std::size_t k = 0; k < check.matched.size(); ++k)
    matched.push_back({{"matches", k}, {"draws", check.matched[k]}, {"expected", check.expected[k]}});
  // Filled in place: a long history lists hundreds of draws.
  Json hits = Json::array();
  // The JSON value has no reserve() of its own, so the room is made in the array it wraps.
  hits.get_ref<Json::array_t&>().reserve(check.hits.size());
  for (const NumberCheck::Hit& hit : check.hits) {
    Json& entry = hits.emplace_back(Json::object());
    entry["draw"] = hit.drawIndex;
    entry["date"] = data::IsoDateText(data::DrawDateOf(hit.drawIndex));
    // The numbers go in before the next key is added: ordered_json holds an object's members in a
    // vector, so a new key may move them and leave this reference dangling.
    Json& numbers = entry["numbers"] = Json::array();
    for (const std::uint8_t n : hit.numbers.numbers) numbers.emplace_back(n);
    entry["matches"] = hit.matches;
  }
  Json json = {{"numbers", check.numbers.numbers}};
  json.update(DrawRange(check.draws));
  json["matched"] = std::move(matched);
  // The key is built from the constant, now "draws_with_3_or_more"; a change of kListedMatches
  // renames it for whoever reads the JSON.
  json["draws_with_" + std::to_string(kListedMatches) + "_or_more"] = std::move(hits);
  return json;
}

std::string Document(const Json& json) { return json.dump(kIndent) + '\n'; }

}  // namespace

std::string ReportJson(const Report& report) { return Document(ReportObject(report)); }

std::string CheckJson(const NumberCheck& check) { return Document(CheckObject(check)); }

std::string ReportAndCheckJson(const Report& report, const NumberCheck& check) {
  return Document({{"report", ReportObject(report)}, {"check", CheckObject(check)}});
}

}  // namespace tavimar::report
