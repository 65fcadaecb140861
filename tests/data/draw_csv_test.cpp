#include "data/draw_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "data/built_in_history.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

using testing::Decoded;
using testing::SyntheticBlock;

std::vector<DrawRecord> DrawsOf(const DrawHistory& history) {
  std::vector<DrawRecord> draws;
  for (int j = 0; j < history.DrawCount(); ++j) draws.push_back(history.Archive(j));
  return draws;
}

std::vector<std::string> LinesOf(std::string_view csv) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < csv.size();) {
    const std::size_t end = csv.find('\n', begin);
    lines.emplace_back(csv.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

std::string Joined(const std::vector<std::string>& lines, std::string_view lineEnd = "\n") {
  std::string csv;
  for (const std::string& line : lines) csv += line + std::string(lineEnd);
  return csv;
}

// A line without its first `count` fields.
std::string WithoutFields(const std::string& line, int count) {
  std::size_t begin = 0;
  for (int i = 0; i < count; ++i) begin = line.find(',', begin) + 1;
  return line.substr(begin);
}

enum class Columns { Every, DrawAndNumbers, NumbersOnly, NoHeader };

// The export of `history`, in the column form asked for.
std::vector<std::string> ExportLines(const DrawHistory& history, Columns columns = Columns::Every) {
  std::vector<std::string> lines = LinesOf(FormatDrawCsv(history));
  if (columns == Columns::NoHeader) lines.erase(lines.begin());
  for (std::string& line : lines) {
    if (columns == Columns::DrawAndNumbers) {
      line = line.substr(0, line.find(',') + 1) + WithoutFields(line, 3);
    } else if (columns != Columns::Every) {
      line = WithoutFields(line, 3);
    }
  }
  return lines;
}

// Every field in quotes, as some spreadsheets save.
std::string Quoted(const std::string& line) {
  std::string quoted = "\"";
  for (const char c : line) quoted += c == ',' ? std::string("\",\"") : std::string(1, c);
  return quoted + '"';
}

std::vector<std::string> QuotedLines(std::vector<std::string> lines) {
  for (std::string& line : lines) line = Quoted(line);
  return lines;
}

// ParseDrawCsv of `text` handed over in pieces of `size` characters, as a file is read: a piece
// cuts lines, fields, quotes and CR LF anywhere.
CsvDraws ParsedInPieces(std::string_view text, std::size_t size) {
  std::string piece;
  std::size_t taken = 0;
  const auto next = [&](std::string_view unread) {
    std::string joined(unread);
    joined += text.substr(taken, size);
    taken = std::min(taken + size, text.size());
    piece = std::move(joined);
    return TextPiece{piece, taken == text.size()};
  };
  return ParseDrawCsv(next({}), next);
}

// From a character a piece to pieces that hold many draws; the smallest only for texts short
// enough to take a moment.
constexpr std::size_t kPieceSizes[] = {1, 7, 100, 65536};
constexpr std::size_t kLongText = 65536;

// The same draws, or the same fault, in pieces as for the whole text.
void ExpectSameInPieces(std::string_view text, const CsvDraws& whole) {
  for (const std::size_t size : kPieceSizes) {
    if (size < 10 && text.size() > kLongText) continue;
    const CsvDraws pieced = ParsedInPieces(text, size);
    EXPECT_EQ(pieced.error, whole.error) << "in pieces of " << size;
    EXPECT_EQ(pieced.draws, whole.draws) << "in pieces of " << size;
  }
}

TEST(FormatDrawCsv, WritesEveryDrawWithItsDateAndWeekday) {
  const std::string csv = FormatDrawCsv(BuiltInHistory());
  const std::vector<std::string> lines = LinesOf(csv);
  ASSERT_EQ(lines.size(), 873u);
  EXPECT_EQ(lines[0], "draw,date,weekday,n1,n2,n3,n4,n5");
  EXPECT_EQ(lines[1], "0,1991-10-04,Friday,7,11,17,22,34");
  EXPECT_EQ(lines[2], "1,1991-10-08,Tuesday,1,6,11,29,35");
  EXPECT_EQ(lines[113], "112,1992-10-30,Friday,21,14,7,20,24");  // stored order, not sorted
  EXPECT_EQ(lines[346], "345,1995-01-24,Tuesday,2,4,15,20,33");
  EXPECT_EQ(lines[347], "346,1995-01-26,Thursday,4,10,15,25,34");
  EXPECT_EQ(lines[872], "871,1997-08-01,Friday,6,16,18,22,29");
  // LF only, no byte order mark, a line end after the last draw.
  EXPECT_EQ(csv.find('\r'), std::string::npos);
  EXPECT_EQ(csv.front(), 'd');
  EXPECT_EQ(csv.back(), '\n');
}

TEST(FormatDrawCsv, DatesOfALongHistoryReachIntoTheNextCentury) {
  const std::vector<std::string> lines = LinesOf(FormatDrawCsv(Decoded(SyntheticBlock(kMaxDrawCount))));
  ASSERT_EQ(lines.size(), 32768u);
  EXPECT_EQ(lines[22280].substr(0, 24), "22279,2100-02-26,Friday,");
  EXPECT_EQ(lines[22281].substr(0, 24), "22280,2100-03-01,Monday,");
  EXPECT_EQ(lines[32767].substr(0, 26), "32766,2150-05-28,Thursday,");
}

// The draws of a history, written and read back, make the same history byte for byte.
TEST(ParseDrawCsv, ReadsBackWhatTheExportWrites) {
  for (const DrawHistory& history : {BuiltInHistory(), Decoded(SyntheticBlock(208)), Decoded(SyntheticBlock(5000))}) {
    SCOPED_TRACE(history.DrawCount());
    CsvDraws parsed = ParseDrawCsv(FormatDrawCsv(history));
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(DrawHistory::Replacing(history, std::move(parsed.draws)).ToBlock(), history.ToBlock());
  }
}

TEST(ParseDrawCsv, AcceptsTheFormsOfAGoodFile) {
  const DrawHistory builtIn = BuiltInHistory();
  const DrawHistory shortest = Decoded(SyntheticBlock(kRingSize));
  const DrawHistory longest = Decoded(SyntheticBlock(kMaxDrawCount));
  const std::string exported = FormatDrawCsv(builtIn);
  std::vector<std::string> upperHeader = ExportLines(builtIn);
  upperHeader[0] = "Draw,DATE,Weekday,N1,n2,n3,n4,N5";
  // Zeros in front, in fields short and long.
  std::vector<std::string> zeros = ExportLines(builtIn);
  zeros[1] = "0,1991-10-04,Friday,07,011,0017,000022,34";
  zeros[3] = "0002" + zeros[3].substr(1);
  struct Case {
    const char* name;
    std::string text;
    const DrawHistory& history;
  };
  const Case cases[] = {
      {"as exported", exported, builtIn},
      {"byte order mark", "\xEF\xBB\xBF" + exported, builtIn},
      {"CR LF", Joined(ExportLines(builtIn), "\r\n"), builtIn},
      {"CR alone", Joined(ExportLines(builtIn), "\r"), builtIn},
      {"every field quoted, CR LF, an empty row after the last draw",
       Joined(QuotedLines(ExportLines(builtIn)), "\r\n") + ",,,,,,,\r\n", builtIn},
      {"byte order mark before a quoted header", "\xEF\xBB\xBF" + Joined(QuotedLines(ExportLines(builtIn))), builtIn},
      {"header in another case", Joined(upperHeader), builtIn},
      {"leading zeros", Joined(zeros), builtIn},
      {"draw and numbers", Joined(ExportLines(builtIn, Columns::DrawAndNumbers)), builtIn},
      {"numbers only", Joined(ExportLines(builtIn, Columns::NumbersOnly)), builtIn},
      {"no header", Joined(ExportLines(builtIn, Columns::NoHeader)), builtIn},
      {"no header, CR LF, quoted", Joined(QuotedLines(ExportLines(builtIn, Columns::NoHeader)), "\r\n"), builtIn},
      {"blank lines at the end", exported + "\n \n\t\n\n", builtIn},
      {"no line end after the last draw", exported.substr(0, exported.size() - 1), builtIn},
      {"208 draws", FormatDrawCsv(shortest), shortest},
      {"208 draws, numbers only", Joined(ExportLines(shortest, Columns::NoHeader)), shortest},
      {"32 767 draws", FormatDrawCsv(longest), longest},
      {"32 767 draws, draw and numbers", Joined(ExportLines(longest, Columns::DrawAndNumbers)), longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvDraws parsed = ParseDrawCsv(c.text);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.draws, DrawsOf(c.history));
    ExpectSameInPieces(c.text, parsed);
  }
}

// Each fault is named by the line and column where it stands, in words a user can act on.
TEST(ParseDrawCsv, RefusesABadFileWithItsFirstFault) {
  const DrawHistory builtIn = BuiltInHistory();
  const std::vector<std::string> lines = ExportLines(builtIn);
  // The export with line `index` (the header is line 1) replaced.
  const auto with = [&lines](std::size_t index, const std::string& line) {
    std::vector<std::string> changed = lines;
    changed[index - 1] = line;
    return Joined(changed);
  };
  const auto without = [&lines](std::size_t index) {
    std::vector<std::string> changed = lines;
    changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(index - 1));
    return Joined(changed);
  };
  const std::string exported = Joined(lines);
  std::vector<std::string> shortest = ExportLines(Decoded(SyntheticBlock(kRingSize)));
  shortest.pop_back();
  std::vector<std::string> longest = ExportLines(Decoded(SyntheticBlock(kMaxDrawCount)));
  longest.push_back("32767,2150-05-29,Friday,1,2,3,4,5");
  const std::string noHeader = Joined(ExportLines(builtIn, Columns::NoHeader));

  struct Case {
    const char* name;
    std::string text;
    const char* error;
  };
  const Case cases[] = {
      // The calendar
      {"a date after the newest draw", exported + "872,2026-12-18,Monday,1,2,3,4,5\n",
       "line 874: 2026-12-18 is not the date of draw 872, which falls on Monday 1997-08-04 (column 2)"},
      {"a date in another form", with(2, "0,04.10.1991,Friday,7,11,17,22,34"),
       "line 2: 04.10.1991 is not the date of draw 0, which falls on Friday 1991-10-04 (column 2)"},
      {"a weekday that is not the draw's", with(3, "1,1991-10-08,Monday,1,6,11,29,35"),
       "line 3: Monday is not the weekday of draw 1, which falls on Tuesday 1991-10-08 (column 3)"},
      // The draw column
      {"a draw left out", without(7),
       "line 7: 6 stands where draw 5 belongs; the draw column counts 0, 1, 2, ... with no gap (column 1)"},
      {"counted from 1", with(2, "1,1991-10-04,Friday,7,11,17,22,34"),
       "line 2: 1 stands where draw 0 belongs; the draw column counts 0, 1, 2, ... with no gap (column 1)"},
      {"no draw", with(2, ",1991-10-04,Friday,7,11,17,22,34"),
       "line 2: an empty field stands where draw 0 belongs; the draw column counts 0, 1, 2, ... with no gap "
       "(column 1)"},
      // The numbers
      {"36", with(2, "0,1991-10-04,Friday,7,11,17,22,36"),
       "line 2: 36 is not a whole number from 1 to 35 (column 8)"},
      {"0", with(873, "871,1997-08-01,Friday,0,16,18,22,29"),
       "line 873: 0 is not a whole number from 1 to 35 (column 4)"},
      {"a fraction", with(2, "0,1991-10-04,Friday,7,11.5,17,22,34"),
       "line 2: 11.5 is not a whole number from 1 to 35 (column 5)"},
      {"a sign", with(2, "0,1991-10-04,Friday,7,+11,17,22,34"),
       "line 2: +11 is not a whole number from 1 to 35 (column 5)"},
      {"a blank before a number", with(2, "0,1991-10-04,Friday,7, 11,17,22,34"),
       "line 2: \" 11\" is not a whole number from 1 to 35 (column 5)"},
      {"an empty number", with(2, "0,1991-10-04,Friday,7,11,,22,34"),
       "line 2: an empty field is not a whole number from 1 to 35 (column 6)"},
      {"a huge number", with(2, "0,1991-10-04,Friday,7,11,17,22,99999999999999999999"),
       "line 2: 99999999999999999999 is not a whole number from 1 to 35 (column 8)"},
      {"a number twice", with(2, "0,1991-10-04,Friday,7,11,17,22,7"),
       "line 2: 7 appears twice in this draw (column 8)"},
      {"a number twice, no header", "1,2,3,4,5\n1,2,3,4,3\n", "line 2: 3 appears twice in this draw (column 5)"},
      // The columns
      {"a number missing", with(2, "0,1991-10-04,Friday,7,11,17,22"),
       "line 2: the line holds 7 fields, but the header names 8 columns (column 8)"},
      {"a number too many", with(2, "0,1991-10-04,Friday,7,11,17,22,34,35"),
       "line 2: the line holds 9 fields, but the header names 8 columns (column 9)"},
      {"every column but no header", Joined({lines.begin() + 1, lines.end()}),
       "line 1: the line holds 8 fields, but a file without a header holds the five numbers of a draw a line "
       "(column 6)"},
      {"six numbers without a header", "1,2,3,4,5,6\n",
       "line 1: the line holds 6 fields, but a file without a header holds the five numbers of a draw a line "
       "(column 6)"},
      {"a header of other names", with(1, "draw,date,weekday,a,b,c,d,e"),
       "line 1: the header must be \"draw,date,weekday,n1,n2,n3,n4,n5\", \"draw,n1,n2,n3,n4,n5\" or "
       "\"n1,n2,n3,n4,n5\" (column 4)"},
      {"a header with a column too many", with(1, "draw,date,weekday,n1,n2,n3,n4,n5,n6"),
       "line 1: the header must be \"draw,date,weekday,n1,n2,n3,n4,n5\", \"draw,n1,n2,n3,n4,n5\" or "
       "\"n1,n2,n3,n4,n5\" (column 9)"},
      {"separated by semicolons", "n1;n2;n3;n4;n5\n",
       "line 1: this field holds a semicolon, but the fields of a CSV file are separated by commas (column 1)"},
      {"separated by tabs", "1\t2\t3\t4\t5\n",
       "line 1: this field holds a tab, but the fields of a CSV file are separated by commas (column 1)"},
      // The count
      {"207 draws", Joined(shortest), "line 209: the file ends after 207 draws; a draw history needs at least 208 (column 1)"},
      {"32 768 draws", Joined(longest),
       "line 32769: the file holds more than 32 767 draws, the most a draw history can hold (column 1)"},
      {"one draw", "1,2,3,4,5\n", "line 2: the file ends after 1 draw; a draw history needs at least 208 (column 1)"},
      {"a header alone", lines[0] + "\n", "line 2: the file holds no draws; a draw history needs at least 208 (column 1)"},
      {"an empty file", "", "line 1: the file holds no draws; a draw history needs at least 208 (column 1)"},
      {"blank lines only", "\n\n", "line 1: the file holds no draws; a draw history needs at least 208 (column 1)"},
      {"a blank line between draws", with(100, ""),
       "line 100: this line is blank, but blank lines may only follow the last draw (column 1)"},
      {"a blank line first", "\n" + noHeader,
       "line 1: this line is blank, but blank lines may only follow the last draw (column 1)"},
      // The text
      {"a quote that is not closed", with(5, "3,1991-10-15,Tuesday,\"7,11,17,22,34"),
       "line 5: the quoted field that starts here has no closing quote (column 4)"},
      {"a quote inside a field", with(5, "3,1991-10-15,Tues\"day,7,11,17,22,34"),
       "line 5: a quote stands inside a field that does not start with one; such a field must be quoted as a "
       "whole, with each quote in it doubled (column 3)"},
      {"more after a closing quote", with(5, "3,\"1991-10-15\"x,Tuesday,7,11,17,22,34"),
       "line 5: the closing quote of a field is followed by more than a comma or the end of the line (column 2)"},
      {"a doubled quote stands for one", with(2, "0,1991-10-04,Friday,\"7\"\"\",11,17,22,34"),
       "line 2: \"7\"\"\" is not a whole number from 1 to 35 (column 4)"},
      {"a line end in quotes", with(2, "0,1991-10-04,Friday,\"7\n\",11,17,22,34"),
       "line 2: \"7?\" is not a whole number from 1 to 35 (column 4)"},
      {"a control character", with(2, "0,1991-10-04,Friday,7\x01,11,17,22,34"),
       "line 2: a control character (code 1) stands in this field, but a CSV file holds text only (column 4)"},
      {"UTF-16", "\xFF\xFE" "d\0r\0a\0w\0",
       "line 1: the file is UTF-16 text; it must be saved as CSV in UTF-8 (column 1)"},
      {"a letter where a number goes", with(2, "0,1991-10-04,Friday,seven,11,17,22,34"),
       "line 2: seven is not a whole number from 1 to 35 (column 4)"},
      {"a byte that is not UTF-8", with(2, "0,1991-10-04,Friday,7\xE9,11,17,22,34"),
       "line 2: \"7?\" is not a whole number from 1 to 35 (column 4)"},
      {"a long field is cut short", with(2, "0,1991-10-04,Friday,12345678901234567890123456789,11,17,22,34"),
       "line 2: 123456789012345678901234... is not a whole number from 1 to 35 (column 4)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvDraws parsed = ParseDrawCsv(c.text);
    EXPECT_EQ(parsed.error, c.error);
    EXPECT_TRUE(parsed.draws.empty());
    ExpectSameInPieces(c.text, parsed);
  }
}

}  // namespace
}  // namespace tavimar::data
