// The three formats of the report and the check, read back as their readers read them.
#include "report/output.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "report/hand_made_history.h"

namespace tavimar::report {
namespace {

using Json = nlohmann::ordered_json;
using testing::Numbers;

// Splits at newlines and keeps empty lines inside the text as empty strings, which TablesOf needs
// to tell tables apart. A final newline adds no extra empty line.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits at every comma and knows nothing of quotes, so a field that held a comma would come back
// as two.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  // std::getline yields nothing after a closing comma, so the empty last field is added here:
  // "a,b," gives "a", "b" and "". Without this, a row ending in an empty cell would look one field
  // short of its header.
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// The tables of a CSV text: blocks of lines between blank lines, the header first.
std::vector<std::vector<std::vector<std::string>>> TablesOf(const std::string& csv) {
  // Begins with one empty table for the first header to land in. Each blank line opens another, so
  // two blank lines in a row, or one at the very end, leave an empty table and change the count
  // the tests compare.
  std::vector<std::vector<std::vector<std::string>>> tables(1);
  for (const std::string& line : LinesOf(csv)) {
    if (line.empty()) {
      tables.emplace_back();
    } else {
      tables.back().push_back(FieldsOf(line));
    }
  }
  return tables;
}

// Computed on the first call and shared by the tests after it. It is const, so no test can disturb
// the figures another one reads.
const Report& HandMade() {
  static const Report report = ComputeReport(testing::HandMadeStore());
  return report;
}

// Both ends must match on the same line, blanks included. The middle is left open, so a test can
// pin a row's label and its last column without spelling out the figures between them.
bool HasLine(const std::string& text, const std::string& start, const std::string& end) {
  for (const std::string& line : LinesOf(text)) {
    if (line.starts_with(start) && line.ends_with(end)) return true;
  }
  return false;
}

// The ordered JSON type keeps keys as they stand in the text, so the list of keys below checks
// their order as well as their names.
TEST(ReportJson, OneObjectWithStableKeysAndNumbers) {
  const Json json = Json::parse(ReportJson(HandMade()));
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"draws", "first_date", "last_date", "spans", "expected_mean_skip",
                                            "numbers", "even", "low", "sum"}));
  EXPECT_EQ(json["draws"], 210);
  EXPECT_EQ(json["first_date"], "1991-10-04");
  ASSERT_EQ(json["spans"].size(), 6u);
  // Spans run from the shortest history at index 0, the last 208 draws, to index 5, every draw.
  const Json& all = json["spans"][5];
  EXPECT_EQ(all["span"], "all");
  // JSON arrays count from 0, so number 1 is at index 0, while the report's own tables are indexed
  // by the number itself. Its count is 30 rounds plus draws 97 and 104, so 32. The z is compared
  // exactly, so the text must carry enough digits to give back the same double.
  EXPECT_EQ(all["counts"][0], (Json{{"number", 1}, {"count", 32}, {"z", HandMade().spans[5].Deviation(1)}}));
  EXPECT_EQ(all["degrees_of_freedom"], 34);
  // This p is very nearly 1. Written as a bare 1 it would be parsed as an integer, and readers
  // would see the type of the field change with its value.
  EXPECT_TRUE(all["p"].is_number_float());
  EXPECT_EQ(all["fair"], true);
  EXPECT_EQ(json["spans"][0]["span"], "last 208");
  const Json& one = json["numbers"][0];
  EXPECT_EQ(one["number"], 1);
  // Number 1 was last drawn in draw 203 and the newest draw is 209, so 6 draws have passed without
  // it.
  EXPECT_EQ(one["current_skip"], 6);
  ASSERT_EQ(one["regression_factors"].size(), 5u);
  for (int p = 0; p < 5; ++p) {
    // The report holds these factors as strings, while the JSON must give numbers, hence the
    // conversion before comparing. Index 0 in the JSON is again number 1 in the report.
    EXPECT_DOUBLE_EQ(one["regression_factors"][p].get<double>(), std::stod(HandMade().numbers[1].regressionFactors[p]));
  }
  // Four of the seven groups hold exactly two even numbers, and each comes 30 times: 120 draws.
  EXPECT_EQ(json["even"]["classes"][2],
            (Json{{"even", 2}, {"draws", 120}, {"expected", HandMade().shapes.even.expected[2]}}));
  EXPECT_EQ(json["low"]["fair"], false);
  EXPECT_EQ(json["sum"]["fair_mean"], 90.0);
}

TEST(ReportJson, AMeanSkipThatDoesNotExistIsNull) {
  // 35 once, 6 to 34 never; 1 in every draw, with skips of 0.
  const data::DrawStore store(testing::HistoryWith(35, 208, {100}));
  const Json json = Json::parse(ReportJson(ComputeReport(store)));
  // Index 34 is number 35, drawn once, and index 33 is number 34, never drawn. A mean needs two
  // appearances with a skip between them, so both are null.
  EXPECT_TRUE(json["numbers"][34]["mean_skip"].is_null());
  EXPECT_TRUE(json["numbers"][33]["mean_skip"].is_null());
  // Zero is a real mean here, since number 1 is never skipped, and must not be confused with a
  // missing one.
  EXPECT_EQ(json["numbers"][0]["mean_skip"], 0.0);
}

TEST(ReportCsv, OneTableASectionWithAHeaderRow) {
  const auto tables = TablesOf(ReportCsv(HandMade()));
  struct Table {
    std::string header;
    std::size_t rows;  // below the header
  };
  // Row counts follow from the data: six spans of 35 numbers, one test for each span, one row a
  // number, then two shapes (even and low) with classes 0 to 5, which makes 12.
  const Table expected[] = {
      {"span,draws,number,count,expected,z", 6 * 35},
      {"span,draws,chi_squared,scaled_chi_squared,degrees_of_freedom,p,verdict", 6},
      {"number,current_skip,longest_skip,mean_skip,expected_mean_skip,overdue,regression_208,regression_104,"
       "regression_52,regression_24,regression_12",
       35},
      {"shape,of_five,draws,expected", 12},
      {"shape,chi_squared,degrees_of_freedom,p,verdict", 2},
      {"mean,standard_deviation,fair_mean,fair_standard_deviation,z,p,verdict", 1},
  };
  // Stops the test on a mismatch, because the loop uses the same index for both lists and would
  // run past the shorter one.
  ASSERT_EQ(tables.size(), std::size(expected));
  for (std::size_t t = 0; t < tables.size(); ++t) {
    SCOPED_TRACE(expected[t].header);
    ASSERT_FALSE(tables[t].empty());
    std::string header;
    for (const std::string& field : tables[t][0]) header += (header.empty() ? "" : ",") + field;
    EXPECT_EQ(header, expected[t].header);
    EXPECT_EQ(tables[t].size() - 1, expected[t].rows);
    // A row of another width than its header means a missing cell, or a comma inside a value.
    for (const auto& row : tables[t]) EXPECT_EQ(row.size(), tables[t][0].size());
  }
  // z: (31 - 208/7) / sqrt(208 x 6/49) = (9/7) / sqrt(1248/49).
  EXPECT_EQ(tables[0][1], (std::vector<std::string>{"last 208", "208", "1", "31", "29.71428571", "0.2547623327"}));
  // Row 0 is the header, so row 6 is the sixth span and, further down, row 35 is number 35.
  EXPECT_EQ(tables[1][6][0], "all");
  EXPECT_EQ(tables[1][6][6], "consistent with a fair draw (p = 1.00)");
  EXPECT_EQ(tables[2][35][0], "35");
  // Number 35 would have come in draws 97 and 104 but is replaced there, so it is absent from draw
  // 91 to draw 110: 20 draws.
  EXPECT_EQ(tables[2][35][2], "20");  // the longest skip
  // 210 x 110 976 / 324 632.
  EXPECT_EQ(tables[3][3], (std::vector<std::string>{"even", "2", "120", "71.7888563"}));
}

TEST(ReportText, TablesAndVerdictsForAPerson) {
  const std::string text = ReportText(HandMade());
  EXPECT_TRUE(text.starts_with("Tavimar 5 draw statistics: 210 draws, Friday October 4, 1991 to "));
  EXPECT_TRUE(HasLine(text, "all ", "  consistent with a fair draw (p = 1.00)")) << text;
  EXPECT_NE(text.find("Each draw is independent of the ones before it, so past counts do not change the next draw's\n"
                      "chances"),
            std::string::npos);
  EXPECT_TRUE(HasLine(text, "  chi-squared ", "5 degrees of freedom: unlikely under a fair draw (p < 0.001)")) << text;
  // The mean is 18 832 / 210 = 89.676, shown with two decimals beside the fair mean.
  EXPECT_TRUE(HasLine(text, "  mean ", " 89.68      90.00")) << text;
  // The rows of a table line up: every number's row of the counts is as long as its header.
  const std::vector<std::string> lines = LinesOf(text);
  std::size_t header = 0;
  while (header < lines.size() && !lines[header].starts_with("  number")) ++header;
  // Covers both a header that was not found, where the index equals the number of lines, and a
  // table cut short. The 35 rows begin two lines below the header and end at header + 36, the last
  // index read.
  ASSERT_LT(header + 36, lines.size());
  for (std::size_t i = header + 2; i < header + 37; ++i) EXPECT_EQ(lines[i].size(), lines[header].size()) << lines[i];
  EXPECT_TRUE(lines[header + 2].starts_with("       1     31   0.25"));
}

TEST(CheckOutput, TheThreeFormats) {
  // The numbers are given out of order on purpose of the checks below: text and JSON must repeat
  // them as entered, while each listed draw shows its own numbers.
  const NumberCheck check = CheckNumbers(testing::HandMadeStore(), Numbers(5, 3, 1, 4, 2));
  const std::string text = CheckText(check);
  EXPECT_TRUE(text.starts_with("Tavimar 5 draws that matched 5 3 1 4 2: 210 draws, "));
  EXPECT_TRUE(HasLine(text, "      5     30", "  0.001")) << text;  // 210 / 324 632 = 0.00065
  EXPECT_TRUE(HasLine(text, "     0  Friday October 4, 1991 ", "  1 2 3 4 5        5")) << text;

  const auto tables = TablesOf(CheckCsv(check));
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0][0], (std::vector<std::string>{"matches", "draws", "expected"}));
  // A header and one row for each possible number of matches, 0 to 5, including those that no draw
  // reached.
  EXPECT_EQ(tables[0].size(), 7u);
  EXPECT_EQ(tables[1][0], (std::vector<std::string>{"draw", "date", "n1", "n2", "n3", "n4", "n5", "matches"}));
  EXPECT_EQ(tables[1].size(), 31u);
  EXPECT_EQ(tables[1][1], (std::vector<std::string>{"0", "1991-10-04", "1", "2", "3", "4", "5", "5"}));

  const Json json = Json::parse(CheckJson(check));
  EXPECT_EQ(json["numbers"], Json::parse("[5, 3, 1, 4, 2]"));
  EXPECT_EQ(json["draws"], 210);
  EXPECT_EQ(json["matched"][5], (Json{{"matches", 5}, {"draws", 30}, {"expected", check.expected[5]}}));
  ASSERT_EQ(json["draws_with_3_or_more"].size(), 30u);
  // Group 0 returns every seventh draw, so the second hit, at index 1, is draw 7.
  EXPECT_EQ(json["draws_with_3_or_more"][1],
            (Json{{"draw", 7}, {"date", "1991-10-29"}, {"numbers", Json::parse("[1, 2, 3, 4, 5]")}, {"matches", 5}}));

  // No draw with three: the text says so, the CSV keeps its header, the JSON an empty list.
  const NumberCheck none = CheckNumbers(testing::HandMadeStore(), Numbers(1, 6, 11, 16, 21));
  EXPECT_NE(CheckText(none).find("Draws with 3 or more matches: none\n"), std::string::npos);
  EXPECT_EQ(TablesOf(CheckCsv(none))[1].size(), 1u);
  EXPECT_TRUE(Json::parse(CheckJson(none))["draws_with_3_or_more"].empty());
}

TEST(Format, ByName) {
  EXPECT_EQ(FormatNamed("text"), Format::Text);
  EXPECT_EQ(FormatNamed("csv"), Format::Csv);
  EXPECT_EQ(FormatNamed("json"), Format::Json);
  // Format names are matched with their case, unlike the menu and dialog names of the resources,
  // and an unknown name gives an empty optional.
  EXPECT_EQ(FormatNamed("JSON"), std::nullopt);
  // The general functions must return exactly what the function for that format returns, with
  // nothing added around it.
  EXPECT_EQ(FormatReport(HandMade(), Format::Csv), ReportCsv(HandMade()));
  EXPECT_EQ(FormatCheck(CheckNumbers(testing::HandMadeStore(), Numbers(1, 2, 3, 4, 5)), Format::Json),
            CheckJson(CheckNumbers(testing::HandMadeStore(), Numbers(1, 2, 3, 4, 5))));
}

}  // namespace
}  // namespace tavimar::report
