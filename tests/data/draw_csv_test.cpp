/*
 * Checks that draw histories written as CSV read back unchanged, that many spellings of the same
 * file give the same draws, and that a bad file is refused with an exact message. The helpers cut
 * FormatDrawCsv's text into lines and return changed lists, which can be chained until Joined
 * makes one text again. Those that look for commas must run before Separated or QuotedLines, and
 * Redated needs the date as the second field, so it runs before WithoutDrawColumn. Three of the
 * tests then parse each text again in pieces through ExpectSameInPieces, where the result must not
 * change.
 */
#include "data/csv/draw_csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "data/built_in_history.h"
#include "support/history_blocks.h"

namespace tavimar::data {
namespace {

using testing::Decoded;
using testing::DrawsOf;
using testing::SyntheticBlock;

// Cuts the text at each '\n' and leaves that character out; a '\r' would stay in the line. The
// text must end in a line end, as the export does, because the loop stops when begin, one past the
// last '\n', reaches the size. "ab\ncd\n" gives begin 0, 3 and 6, which is its size. An empty text
// gives no lines.
std::vector<std::string> LinesOf(std::string_view csv) {
  std::vector<std::string> lines;
  for (std::size_t begin = 0; begin < csv.size();) {
    const std::size_t end = csv.find('\n', begin);
    lines.emplace_back(csv.substr(begin, end - begin));
    begin = end + 1;
  }
  return lines;
}

// The line end follows the last line too, so Joined(LinesOf(csv)) gives an export back unchanged.
std::string Joined(const std::vector<std::string>& lines, std::string_view lineEnd = "\n") {
  std::string csv;
  for (const std::string& line : lines) csv += line + std::string(lineEnd);
  return csv;
}

// A line without its first `count` fields.
std::string WithoutFields(const std::string& line, int count) {
  std::size_t begin = 0;
  // Each step moves begin just past the next comma. For "0,1991-10-04,Friday,7,11,17,22,34" and a
  // count of 3 it goes to 2, 13 and 20, which leaves "7,11,17,22,34". The line must hold at least
  // `count` commas.
  for (int i = 0; i < count; ++i) begin = line.find(',', begin) + 1;
  return line.substr(begin);
}

// DrawAndNumbers leaves out the date and the weekday, NumbersOnly the draw number as well.
// NoHeader has the fields of NumbersOnly without the header line, since a file with no header may
// hold nothing but the five numbers of a draw on each line.
enum class Columns { Every, DrawAndNumbers, NumbersOnly, NoHeader };

// The export of `history`, in the column form asked for.
std::vector<std::string> ExportLines(const DrawHistory& history, Columns columns = Columns::Every) {
  std::vector<std::string> lines = LinesOf(FormatDrawCsv(history));
  // After this, index 0 holds draw 0; in the other forms it holds the header and draw 0 is at
  // index 1. WithField and NewestFirst leave index 0 alone, so they suit only lists that still
  // have their header.
  if (columns == Columns::NoHeader) lines.erase(lines.begin());
  for (std::string& line : lines) {
    if (columns == Columns::DrawAndNumbers) {
      // The first part keeps the draw number with its comma, the second drops three fields from
      // the whole line: "0,1991-10-04,Friday,7,11,17,22,34" becomes "0,7,11,17,22,34". The header
      // is cut the same way, to "draw,n1,n2,n3,n4,n5".
      line = line.substr(0, line.find(',') + 1) + WithoutFields(line, 3);
    } else if (columns != Columns::Every) {
      // NumbersOnly and NoHeader both come here; only the erased header tells them apart.
      line = WithoutFields(line, 3);
    }
  }
  return lines;
}

// Every field in quotes, as some spreadsheets save.
std::string Quoted(const std::string& line) {
  // The outer quotes go on at the two ends and each comma gets one on either side, so 7,11 becomes
  // "7","11". Quotes inside a field are not doubled, so the line must hold none, as is the case
  // for an exported line.
  std::string quoted = "\"";
  for (const char c : line) quoted += c == ',' ? std::string("\",\"") : std::string(1, c);
  return quoted + '"';
}

// The header is quoted with the rest, so a byte order mark put before the joined text is followed
// directly by a quote.
std::vector<std::string> QuotedLines(std::vector<std::string> lines) {
  for (std::string& line : lines) line = Quoted(line);
  return lines;
}

// Each line changed by `change`, the header too.
template <typename Change>
std::vector<std::string> Changed(std::vector<std::string> lines, Change change) {
  for (std::string& line : lines) line = change(line);
  return lines;
}

// The lines with every comma made `separator`.
std::vector<std::string> Separated(std::vector<std::string> lines, const std::string& separator) {
  return Changed(std::move(lines), [&separator](const std::string& line) {
    std::string changed;
    // The separator may be longer than one character: " ,\t" turns 7,11 into 7, a blank, the
    // comma, a tab and 11, which keeps the comma and puts blanks around it.
    for (const char c : line) changed += c == ',' ? separator : std::string(1, c);
    return changed;
  });
}

// The fields of a line, and a line of fields.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields;
  // The loop needs no condition of its own, since the last field is the one with no comma after
  // it: end is then npos and substr takes the rest of the line. An empty line gives one empty
  // field, and "7," gives "7" and an empty field.
  for (std::size_t begin = 0;;) {
    const std::size_t end = line.find(',', begin);
    fields.push_back(line.substr(begin, end - begin));
    if (end == std::string::npos) return fields;
    begin = end + 1;
  }
}
// Undoes FieldsOf. A comma is written only once the line has text, so the first field must not be
// empty; in the lists built here it is the draw number or, with the columns reversed, n5.
std::string LineOf(const std::vector<std::string>& fields) {
  std::string line;
  for (const std::string& field : fields) line += (line.empty() ? "" : ",") + field;
  return line;
}

// The exported lines with the field `index` of each draw's line changed by `change`.
template <typename Change>
std::vector<std::string> WithField(std::vector<std::string> lines, std::size_t index, Change change) {
  // Starts at 1 because index 0 is the header, whose column names must stay as they are.
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = FieldsOf(lines[i]);
    fields[index] = change(fields[index]);
    lines[i] = LineOf(fields);
  }
  return lines;
}

// The exported lines with their ISO dates written by `write` from the year, month and day.
template <typename Write>
std::vector<std::string> Redated(std::vector<std::string> lines, Write write) {
  return WithField(std::move(lines), 1, [&write](const std::string& iso) {
    // The three cuts take the parts of year-month-day by position, and stoi drops zeros in front:
    // "1991-10-04" calls write with 1991, 10 and 4. A notation with two-digit parts has to pad
    // them again with Two.
    return write(std::stoi(iso.substr(0, 4)), std::stoi(iso.substr(5, 2)), std::stoi(iso.substr(8, 2)));
  });
}

// Meant for 0 to 99: 4 gives "04" and 10 gives "10". With y % 100 it also writes two-digit years,
// 1991 as "91".
std::string Two(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The draws' lines newest first, under the header.
std::vector<std::string> NewestFirst(std::vector<std::string> lines) {
  // Only the range after the header is turned round, so the list must hold at least the header for
  // begin() + 1 to be valid.
  std::reverse(lines.begin() + 1, lines.end());
  return lines;
}

// The lines without the draw column.
std::vector<std::string> WithoutDrawColumn(const std::vector<std::string>& lines) {
  // The header loses its first name by the same cut, so names and fields stay in step. The date
  // then stands first, where Redated would no longer find it.
  return Changed(lines, [](const std::string& line) { return WithoutFields(line, 1); });
}

// ParseDrawCsv of `text` handed over in pieces of `size` characters, as a file is read: a piece
// cuts lines, fields, quotes and CR LF anywhere.
CsvDraws ParsedInPieces(std::string_view text, std::size_t size) {
  ByteSource source = ByteSource::OfText(text, size);
  return ParseDrawCsv(source);
}

// From a character a piece to pieces that hold many draws; the smallest only for texts short
// enough to take a moment.
constexpr std::size_t kPieceSizes[] = {1, 7, 100, 65536};
// Counted in characters. An exported line of the built-in history has at most 38 and a line end,
// so its 872 draws make about 34,000 and go through every piece size. A file of 32 767 draws has
// at least 10 a line, over 327,000, and counts as long.
constexpr std::size_t kLongText = 65536;

// The same draws, or the same fault, in pieces as for the whole text.
void ExpectSameInPieces(std::string_view text, const CsvDraws& whole) {
  for (const std::size_t size : kPieceSizes) {
    // Drops the sizes 1 and 7 for a long text. Pieces of 100 and 65536 still run, so long files
    // are cut as well.
    if (size < 10 && text.size() > kLongText) continue;
    const CsvDraws pieced = ParsedInPieces(text, size);
    // The message holds the line and column of the fault, so equal errors also show that a cut
    // does not disturb the counting of either. firstDraw is not compared here; it is checked on
    // the whole text only.
    EXPECT_EQ(pieced.error, whole.error) << "in pieces of " << size;
    EXPECT_EQ(pieced.draws, whole.draws) << "in pieces of " << size;
  }
}

TEST(FormatDrawCsv, WritesEveryDrawWithItsDateAndWeekday) {
  const std::string csv = FormatDrawCsv(BuiltInHistory());
  const std::vector<std::string> lines = LinesOf(csv);
  // The header and 872 draws, so lines[i] holds draw i - 1. It has to be ASSERT, since the checks
  // below index up to 872 and would run past the end of a shorter list.
  ASSERT_EQ(lines.size(), 873u);
  EXPECT_EQ(lines[0], "draw,date,weekday,n1,n2,n3,n4,n5");
  EXPECT_EQ(lines[1], "0,1991-10-04,Friday,7,11,17,22,34");
  EXPECT_EQ(lines[2], "1,1991-10-08,Tuesday,1,6,11,29,35");
  EXPECT_EQ(lines[113], "112,1992-10-30,Friday,21,14,7,20,24");  // stored order, not sorted
  // The schedule changes between this draw and the next. Up to draw 345 there are two draws a
  // week, on Tuesday and Friday: 172 weeks and 4 days after draw 0 make 2 * 172 + 1 = 345. From
  // draw 346 there are four, on Monday, Tuesday, Thursday and Friday: 131 weeks and 1 day later is
  // draw 346 + 4 * 131 + 1 = 871.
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
  // The header and 32 767 draws, the most a history can hold, so the last draw is 32766 at index
  // 32767.
  ASSERT_EQ(lines.size(), 32768u);
  // 2100 is divisible by 100 but not by 400, so it has no February 29. After Friday, February 26
  // the next draw falls on Monday, March 1; a leap day taken by mistake would make that Monday
  // February 29. Only the fields before the numbers are compared: "22279,", "2100-02-26," and
  // "Friday," are 6 + 11 + 7 = 24 characters.
  EXPECT_EQ(lines[22280].substr(0, 24), "22279,2100-02-26,Friday,");
  EXPECT_EQ(lines[22281].substr(0, 24), "22280,2100-03-01,Monday,");
  EXPECT_EQ(lines[32767].substr(0, 26), "32766,2150-05-28,Thursday,");
}

// The draws of a history, written and read back, make the same history byte for byte.
TEST(ParseDrawCsv, ReadsBackWhatTheExportWrites) {
  // The built-in history, the shortest that a file starting at draw 0 may hold, and one of
  // middling length. The longest is parsed in the next test.
  for (const DrawHistory& history : {BuiltInHistory(), Decoded(SyntheticBlock(208)), Decoded(SyntheticBlock(5000))}) {
    SCOPED_TRACE(history.DrawCount());
    CsvDraws parsed = ParseDrawCsv(FormatDrawCsv(history));
    // Must be ASSERT: a fault leaves parsed.draws empty, and the next line would go on to build a
    // history from no draws. It ends the whole test, so the histories after a failing one are not
    // tried.
    ASSERT_EQ(parsed.error, "");
    EXPECT_EQ(DrawHistory::Replacing(history, std::move(parsed.draws)).ToBlock(), history.ToBlock());
  }
}

TEST(ParseDrawCsv, AcceptsTheFormsOfAGoodFile) {
  const DrawHistory builtIn = BuiltInHistory();
  const DrawHistory shortest = Decoded(SyntheticBlock(kRingSize));
  const DrawHistory longest = Decoded(SyntheticBlock(kMaxDrawCount));
  const std::string exported = FormatDrawCsv(builtIn);
  const std::vector<std::string> lines = ExportLines(builtIn);
  std::vector<std::string> upperHeader = lines;
  upperHeader[0] = "Draw,DATE,Weekday,N1,n2,n3,n4,N5";
  std::vector<std::string> otherNames = lines;
  // Takes every liberty at once: other names for a column, another case, a blank after each comma,
  // and none, one or two blanks before the digit. The order of the columns is still that of the
  // export, so the lines below need no change.
  otherNames[0] = "Draw, Draw Date, Day, Ball 1, BALL2, Number 3, number  4, n 5";
  // Zeros in front, in fields short and long.
  std::vector<std::string> zeros = lines;
  zeros[1] = "0,1991-10-04,Friday,07,011,0017,000022,34";
  // Index 3 holds draw 2, whose number is one character long; substr(1) drops it, and the field
  // becomes 0002.
  zeros[3] = "0002" + zeros[3].substr(1);
  // The columns in the reverse order: n5 first, draw last.
  const std::vector<std::string> reversedColumns = Changed(lines, [](const std::string& line) {
    std::vector<std::string> fields = FieldsOf(line);
    std::reverse(fields.begin(), fields.end());
    return LineOf(fields);
  });
  // An unnamed first column that counts the rows from `base`, as pandas writes its index.
  const auto counted = [&lines](int base) {
    std::vector<std::string> numbered = lines;
    // The comma in front gives the header an empty first name. It then has nine columns, and each
    // line below needs a ninth field to match.
    numbered[0] = "," + numbered[0];
    // With base 1 the line of draw 0 begins "1,0,1991-10-04", so the row number runs one ahead of
    // the draw number and the parser must not take one for the other. With base 0 the two are
    // equal on every line.
    for (std::size_t i = 1; i < numbered.size(); ++i)
      numbered[i] = std::to_string(base + static_cast<int>(i) - 1) + "," + numbered[i];
    return numbered;
  };
  const auto upper = [](std::string text) {
    // toupper is undefined for a negative char, hence the step through unsigned char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    // Refers to one of the three histories above, which live longer than the table.
    const DrawHistory& history;
  };
  // Each text spells one of the three histories, so the same checks serve for all of them. The row
  // ",,,,,,," is eight empty fields, one for each column, and counts as blank. A date such as
  // 10/04/1991 can be read two ways; the draw column settles it, as draw 0 falls on October 4 and
  // the file is therefore month first. Two-digit years 91 to 97 must come out as 1991 to 1997, or
  // the dates would not match their draws.
  const Case cases[] = {
      {"as exported", exported, builtIn},
      {"byte order mark", "\xEF\xBB\xBF" + exported, builtIn},
      {"CR LF", Joined(lines, "\r\n"), builtIn},
      {"CR alone", Joined(lines, "\r"), builtIn},
      {"every field quoted, CR LF, an empty row after the last draw",
       Joined(QuotedLines(lines), "\r\n") + ",,,,,,,\r\n", builtIn},
      {"byte order mark before a quoted header", "\xEF\xBB\xBF" + Joined(QuotedLines(lines)), builtIn},
      {"header in another case", Joined(upperHeader), builtIn},
      {"the names of results pages", Joined(otherNames), builtIn},
      {"the columns in another order", Joined(reversedColumns), builtIn},
      {"leading zeros", Joined(zeros), builtIn},
      {"draw and numbers", Joined(ExportLines(builtIn, Columns::DrawAndNumbers)), builtIn},
      {"numbers only", Joined(ExportLines(builtIn, Columns::NumbersOnly)), builtIn},
      {"no header", Joined(ExportLines(builtIn, Columns::NoHeader)), builtIn},
      {"no header, CR LF, quoted", Joined(QuotedLines(ExportLines(builtIn, Columns::NoHeader)), "\r\n"), builtIn},
      {"blank lines at the end", exported + "\n \n\t\n\n", builtIn},
      {"no line end after the last draw", exported.substr(0, exported.size() - 1), builtIn},
      // Separators and blanks
      {"semicolons", Joined(Separated(lines, ";")), builtIn},
      {"tabs", Joined(Separated(lines, "\t")), builtIn},
      {"semicolons, no header", Joined(Separated(ExportLines(builtIn, Columns::NoHeader), ";")), builtIn},
      {"blanks around the fields", Joined(Separated(lines, " ,\t")), builtIn},
      {"a trailing separator", Joined(Changed(lines, [](const std::string& line) { return line + ","; })), builtIn},
      {"a trailing semicolon, CR LF",
       Joined(Changed(Separated(lines, ";"), [](const std::string& line) { return line + ";"; }), "\r\n"), builtIn},
      {"a trailing separator after the draws only",
       Joined(Changed(ExportLines(builtIn, Columns::NoHeader), [](const std::string& line) { return line + ", "; })),
       builtIn},
      {"an unnamed column counting from 0", Joined(counted(0)), builtIn},
      {"an unnamed column counting from 1", Joined(counted(1)), builtIn},
      // Dates and weekdays
      {"year/month/day",
       Joined(Redated(lines, [](int y, int m, int d) { return std::to_string(y) + "/" + Two(m) + "/" + Two(d); })),
       builtIn},
      {"day.month.year",
       Joined(Redated(lines, [](int y, int m, int d) { return Two(d) + "." + Two(m) + "." + std::to_string(y); })),
       builtIn},
      {"day/month/year without zeros",
       Joined(Redated(
           lines,
           [](int y, int m, int d) { return std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y); })),
       builtIn},
      {"month/day/year without zeros",
       Joined(Redated(
           lines,
           [](int y, int m, int d) { return std::to_string(m) + "/" + std::to_string(d) + "/" + std::to_string(y); })),
       builtIn},
      {"month/day/two-digit year",
       Joined(Redated(lines, [](int y, int m, int d) { return Two(m) + "/" + Two(d) + "/" + Two(y % 100); })), builtIn},
      {"day-month-two-digit year",
       Joined(Redated(lines, [](int y, int m, int d) { return Two(d) + "-" + Two(m) + "-" + Two(y % 100); })), builtIn},
      {"weekdays in capitals", Joined(WithField(lines, 2, upper)), builtIn},
      {"weekdays left empty", Joined(WithField(lines, 2, [](const std::string&) { return std::string(); })), builtIn},
      {"dates without draw numbers", Joined(WithoutDrawColumn(lines)), builtIn},
      // Newest first
      {"newest first", Joined(NewestFirst(lines)), builtIn},
      {"newest first, without draw numbers, day.month.year",
       Joined(NewestFirst(WithoutDrawColumn(
           Redated(lines, [](int y, int m, int d) { return Two(d) + "." + Two(m) + "." + std::to_string(y); })))),
       builtIn},
      // Numbers
      {"a blank before a number",
       Joined(Changed(lines,
                      [](const std::string& line) {
                        // Puts the blank before the last field: "...,22,34" becomes "...,22, 34",
                        // and the header's last name becomes " n5".
                        const std::size_t last = line.rfind(',');
                        return line.substr(0, last + 1) + " " + line.substr(last + 1);
                      })),
       builtIn},
      // The count
      {"208 draws", FormatDrawCsv(shortest), shortest},
      {"208 draws, numbers only", Joined(ExportLines(shortest, Columns::NoHeader)), shortest},
      {"208 draws, newest first", Joined(NewestFirst(ExportLines(shortest))), shortest},
      {"32 767 draws", FormatDrawCsv(longest), longest},
      {"32 767 draws, draw and numbers", Joined(ExportLines(longest, Columns::DrawAndNumbers)), longest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvDraws parsed = ParseDrawCsv(c.text);
    EXPECT_EQ(parsed.error, "");
    // The oldest draw is draw 0 in each of these texts, also where no column says so, as with
    // numbers only, and where its row stands last, as with newest first.
    EXPECT_EQ(parsed.firstDraw, 0);
    // The draws must come out oldest first whatever the order of the rows, with each draw's
    // numbers in the order n1 to n5 whatever the order of the columns. Draw 112 stays 21, 14, 7,
    // 20, 24 and is not sorted.
    EXPECT_EQ(parsed.draws, DrawsOf(c.history));
    ExpectSameInPieces(c.text, parsed);
  }
}

// A header's names are taken with blanks around them, quoted or not, in the first column as in
// any other.
TEST(ParseDrawCsv, TakesTheHeaderWhateverBlanksStandInItsNames) {
  const DrawHistory builtIn = BuiltInHistory();
  const std::vector<std::string> every = ExportLines(builtIn);
  const std::vector<std::string> dated = WithoutDrawColumn(every);
  const std::vector<std::string> numbers = ExportLines(builtIn, Columns::NumbersOnly);
  std::vector<std::string> counted = every;
  // The header at index 0 needs no extra field here, since each case puts its own header in that
  // place.
  for (std::size_t i = 1; i < counted.size(); ++i) counted[i] = std::to_string(i - 1) + "," + counted[i];
  struct Case {
    const char* header;
    const std::vector<std::string>& lines;  // under the header
  };
  // Each header has as many names as its lines have fields: 8 for `every`, 7 for `dated`, 5 for
  // `numbers` and 9 for `counted`. In the case with `counted` a quoted name of blanks alone must
  // pass for the empty name of a column that counts rows.
  const Case cases[] = {
      {"\" draw \",date,weekday,n1,n2,n3,n4,n5", every},
      {"\" draw \",\" date \",\" weekday \",\" n1\",\" n2\",\" n3\",\" n4\",\" n5\"", every},
      {"\"\tdraw\",date,weekday,n1,n2,n3,n4,n5", every},
      {"\" Draw Date\",Day,Ball 1,Ball 2,Ball 3,Ball 4,Ball 5", dated},
      {"\" n1\",n2,n3,n4,n5", numbers},
      {"\"  \",draw,date,weekday,n1,n2,n3,n4,n5", counted},
      // The same names unquoted, or quoted in another column.
      {" draw ,date,weekday,n1,n2,n3,n4,n5", every},
      {"draw,\" date\",weekday,\" n1\",n2,n3,n4,n5", every},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header);
    // A copy, because several cases share one list and each writes its own header into it.
    std::vector<std::string> lines = c.lines;
    lines[0] = c.header;
    // Tries each header with commas and with semicolons. The quoted names hold no comma, so
    // Separated changes nothing but the separators.
    for (const std::string& text : {Joined(lines), Joined(Separated(lines, ";"))}) {
      const CsvDraws parsed = ParseDrawCsv(text);
      EXPECT_EQ(parsed.error, "");
      EXPECT_EQ(parsed.firstDraw, 0);
      EXPECT_EQ(parsed.draws, DrawsOf(builtIn));
    }
  }
}

// A file of a few draws after the first: where it starts, and in which notation its dates are
// where one date could be two.
TEST(ParseDrawCsv, PlacesAFileOfNewerDrawsByItsDrawsOrDates) {
  struct Case {
    const char* name;
    std::string text;
    int firstDraw;
    std::vector<DrawRecord> draws;
  };
  // The three differ in all their numbers, so a wrong order shows. Rows 873 with 6 to 10 and then
  // 872 with 1 to 5 must come out as {a, b}, oldest first.
  const DrawRecord a{{1, 2, 3, 4, 5}};
  const DrawRecord b{{6, 7, 8, 9, 10}};
  const DrawRecord c{{11, 12, 13, 14, 15}};
  // One to three draws are enough here because none of the texts starts at draw 0; the next test
  // refuses 207 draws that do. The numbers follow from draw 871 on Friday 1997-08-01: 872 is
  // Monday, August 4, 873 Tuesday the 5th, 874 Thursday the 7th and 875 Friday the 8th. Thursday,
  // May 8 lies 12 weeks and 1 day before draw 871, which is 4 * 12 + 1 = 49 draws, so it is draw
  // 822.
  const Case cases[] = {
      {"by the draw column", "draw,n1,n2,n3,n4,n5\n872,1,2,3,4,5\n873,6,7,8,9,10\n", 872, {a, b}},
      {"by the draw column, newest first", "draw,n1,n2,n3,n4,n5\n873,6,7,8,9,10\n872,1,2,3,4,5\n", 872, {a, b}},
      {"one draw", "draw,n1,n2,n3,n4,n5\n5,1,2,3,4,5\n", 5, {a}},
      {"by the first date", "date,n1,n2,n3,n4,n5\n1997-08-05,1,2,3,4,5\n1997-08-07,6,7,8,9,10\n", 873, {a, b}},
      {"by the last date, newest first",
       "date,n1,n2,n3,n4,n5\n1997-08-08,11,12,13,14,15\n1997-08-07,6,7,8,9,10\n1997-08-05,1,2,3,4,5\n",
       873,
       {a, b, c}},
      {"across the change of schedule",
       "date,n1,n2,n3,n4,n5\n1995-01-24,1,2,3,4,5\n1995-01-26,6,7,8,9,10\n",
       345,
       {a, b}},
      // 4/8 is April 8 or August 4: the draw column, the next date or the weekday tells which.
      {"04/08 of draw 872 is August 4", "draw,date,n1,n2,n3,n4,n5\n872,04/08/1997,1,2,3,4,5\n", 872, {a}},
      {"08/04 of draw 872 is August 4", "draw,date,n1,n2,n3,n4,n5\n872,08/04/1997,1,2,3,4,5\n", 872, {a}},
      {"05/08 then 07/08 are August 5 and 7",  // May 8 is a draw too, but not July 8 after it
       "date,n1,n2,n3,n4,n5\n05/08/1997,1,2,3,4,5\n07/08/1997,6,7,8,9,10\n",
       873,
       {a, b}},
      {"05/08 on a Tuesday is August 5", "date,day,n1,n2,n3,n4,n5\n05/08/1997,tuesday,1,2,3,4,5\n", 873, {a}},
      {"05/08 on a Thursday is May 8", "date,day,n1,n2,n3,n4,n5\n05/08/1997,Thursday,1,2,3,4,5\n", 822, {a}},
      {"08/08 is August 8 either way", "date,n1,n2,n3,n4,n5\n08/08/1997,1,2,3,4,5\n", 875, {a}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CsvDraws parsed = ParseDrawCsv(c.text);
    EXPECT_EQ(parsed.error, "");
    // The number of the oldest draw in the file, not of its first row: with 873 above 872 it is
    // 872.
    EXPECT_EQ(parsed.firstDraw, c.firstDraw);
    EXPECT_EQ(parsed.draws, c.draws);
    // Expected to be false in every case here, also where dates alone place the file, as
    // 1997-08-05 does at draw 873.
    EXPECT_FALSE(parsed.datedByCalendar);
    ExpectSameInPieces(c.text, parsed);
  }
}

// Each fault is named by the line and column where it stands, in words a user can act on.
TEST(ParseDrawCsv, RefusesABadFileWithItsFirstFault) {
  const DrawHistory builtIn = BuiltInHistory();
  const std::vector<std::string> lines = ExportLines(builtIn);
  // The export with line `index` (the header is line 1) replaced.
  const auto with = [&lines](std::size_t index, const std::string& line) {
    // The index counts from 1, as the messages do: with(2, ...) replaces the line of draw 0 and
    // with(873, ...) that of draw 871, the last.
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
  // The ending shared by the messages about unknown header names; each case puts the line and the
  // name in front of it.
  const std::string notAColumn =
      " is not a column of a file of draws, which are draw, date (or draw date), weekday (or day) and n1 to n5 (or "
      "ball 1 to ball 5, number 1 to number 5)";
  // Shows that a message gives the right date in the notation of the file: 1997/08/04 for draw
  // 872, not 1997-08-04.
  const std::vector<std::string> gnumeric =
      Redated(lines, [](int y, int m, int d) { return std::to_string(y) + "/" + Two(m) + "/" + Two(d); });
  // Day first, but for draw 1.
  std::vector<std::string> dayFirst =
      Redated(lines, [](int y, int m, int d) { return Two(d) + "/" + Two(m) + "/" + std::to_string(y); });
  // Draw 1 falls on October 8, written here month first. The 04/10/1991 of draw 0 has already
  // fixed the file as day first, so this row reads as August 10 and does not match.
  dayFirst[2] = "1,10/08/1991,Tuesday,1,6,11,29,35";
  std::vector<std::string> newestFirstWithoutOne = NewestFirst(lines);
  newestFirstWithoutOne.erase(newestFirstWithoutOne.begin() + 3);  // draw 869
  std::vector<std::string> pandas = lines;
  pandas[0] = "," + pandas[0];
  for (std::size_t i = 1; i < pandas.size(); ++i) pandas[i] = std::to_string(i - 1) + "," + pandas[i];

  struct Case {
    const char* name;
    // The UTF-16 text is given with its length, 2 + 8 = 10 bytes, because it holds zero bytes, at
    // the first of which a plain C string would end. Its literal is split after \xFE, since the d
    // that follows is a hex digit and would be read as part of the escape.
    std::string text;
    // The whole message, compared word for word. Lines and columns count from 1, and a column is a
    // field, not a character. Where a field is missing, the column is the place it should have: 7
    // fields under 8 names give column 8.
    std::string error;
  };
  // Messages repeat the faulty field. It stands in quotes if it holds a blank, a quote or a
  // character that cannot be shown, such as a line end or a stray byte, which becomes "?". Quotes
  // within it are doubled again, and after 24 characters it is cut short with "...". A change of
  // wording in the parser has to be made here too.
  const Case cases[] = {
      // The calendar
      {"a date after the newest draw", exported + "872,2026-12-18,Monday,1,2,3,4,5\n",
       "line 874: 2026-12-18 is not the date of draw 872, which falls on Monday 1997-08-04 (column 2)"},
      {"a date in another notation than the first", with(2, "0,04.10.1991,Friday,7,11,17,22,34"),
       "line 3: 1991-10-08 is no date in the form day.month.year (column 2)"},
      {"a date after the newest draw, as gnumeric writes it", Joined(gnumeric) + "872,1997/08/05,Monday,1,2,3,4,5\n",
       "line 874: 1997/08/05 is not the date of draw 872, which falls on Monday 1997/08/04 (column 2)"},
      {"a day that is none", with(2, "0,1991/10/32,Friday,7,11,17,22,34"),
       "line 2: 1991/10/32 is no date in the form year/month/day (column 2)"},
      {"a day that is none either way", with(2, "0,32/13/1991,Friday,7,11,17,22,34"),
       "line 2: 32/13/1991 is no date in the form day/month/year or month/day/year (column 2)"},
      {"a date that cannot be read", with(2, "0,Oct 4 1991,Friday,7,11,17,22,34"),
       "line 2: \"Oct 4 1991\" is no date in a form that can be read: year-month-day (1991-10-04), year/month/day, "
       "day.month.year, day/month/year or month/day/year, with -, / or . between the parts (column 2)"},
      {"a date month first in a file of dates day first", Joined(dayFirst),
       "line 3: 10/08/1991 is not the date of draw 1, which falls on Tuesday 08/10/1991 (column 2)"},
      {"a weekday that is not the draw's", with(3, "1,1991-10-08,Monday,1,6,11,29,35"),
       "line 3: Monday is not the weekday of draw 1, which falls on Tuesday 1991-10-08 (column 3)"},
      {"a weekday that is not the draw's, in small letters", with(3, "1,1991-10-08,friday,1,6,11,29,35"),
       "line 3: friday is not the weekday of draw 1, which falls on Tuesday 1991-10-08 (column 3)"},
      {"a weekday's short name", with(3, "1,1991-10-08,Tue,1,6,11,29,35"),
       "line 3: Tue is not the weekday of draw 1, which falls on Tuesday 1991-10-08 (column 3)"},
      // Dates without draw numbers
      {"a first date on no draw's day", "date,n1,n2,n3,n4,n5\n1991-10-05,1,2,3,4,5\n",
       "line 2: 1991-10-05 is no draw's date: the draws around it fall on Friday 1991-10-04 and Tuesday 1991-10-08 "
       "(column 1)"},
      {"a first date before the first draw", "date,n1,n2,n3,n4,n5\n27.09.1991,1,2,3,4,5\n",
       "line 2: 27.09.1991 is before the first draw, on Friday 04.10.1991 (column 1)"},
      {"a first date after the last draw", "date,n1,n2,n3,n4,n5\n2150/06/01,1,2,3,4,5\n",
       "line 2: 2150/06/01 is after the last draw a history can hold, on Thursday 2150/05/28 (column 1)"},
      {"a draw left out of the dates", "date,n1,n2,n3,n4,n5\n1997-08-04,1,2,3,4,5\n1997-08-07,1,2,3,4,5\n",
       "line 3: 1997-08-07 is not the date of the draw after Monday 1997-08-04, which falls on Tuesday 1997-08-05 "
       "(column 1)"},
      {"a draw left out of dates newest first",
       "date,n1,n2,n3,n4,n5\n1997-08-07,1,2,3,4,5\n1997-08-05,1,2,3,4,5\n1997-08-01,1,2,3,4,5\n",
       "line 4: 1997-08-01 is not the date of the draw before Tuesday 1997-08-05, which falls on Monday 1997-08-04 "
       "(column 1)"},
      {"dates newest first past the first draw",
       "date,n1,n2,n3,n4,n5\n1991-10-08,1,2,3,4,5\n1991-10-04,1,2,3,4,5\n1991-10-01,1,2,3,4,5\n",
       "line 4: the rows before this one reach back to the first draw, on Friday 1991-10-04; none comes before it "
       "(column 1)"},
      {"a date of two draws", "date,n1,n2,n3,n4,n5\n05/08/1997,1,2,3,4,5\n",
       "line 2: the dates of this file are dates of draws both as day/month/year and as month/day/year; a draw "
       "column, or more rows, would tell which (column 1)"},
      {"two notations, neither the draw's",
       "draw,date,n1,n2,n3,n4,n5\n872,04/08/1997,1,2,3,4,5\n873,06/08/1997,1,2,3,4,5\n",
       "line 3: 06/08/1997 is not the date of draw 873, which falls on Tuesday 05/08/1997 (column 2)"},
      // The draw column
      {"a draw left out", without(7),
       "line 7: 6 stands where draw 5 belongs; the draw column counts 0, 1, 2, ... with no gap (column 1)"},
      {"counted from 1", with(2, "1,1991-10-04,Friday,7,11,17,22,34"),
       "line 2: 1991-10-04 is not the date of draw 1, which falls on Tuesday 1991-10-08 (column 2)"},
      {"no draw", with(2, ",1991-10-04,Friday,7,11,17,22,34"),
       "line 2: an empty field is not a draw number; the draw column numbers the draws from 0, the first (column 1)"},
      {"a draw left out, newest first", Joined(newestFirstWithoutOne),
       "line 4: 868 stands where draw 869 belongs; the draw column counts 871, 870, 869, ... with no gap (column 1)"},
      {"draw numbers newest first past draw 0", "draw,n1,n2,n3,n4,n5\n1,1,2,3,4,5\n0,1,2,3,4,5\n5,1,2,3,4,5\n",
       "line 4: the rows before this one reach back to draw 0, the first draw; none comes before it (column 1)"},
      {"a first draw past the last", "draw,n1,n2,n3,n4,n5\n32767,1,2,3,4,5\n",
       "line 2: 32767 is past draw 32 766, the last a draw history can hold (column 1)"},
      {"newer draws past the last", "draw,n1,n2,n3,n4,n5\n32766,1,2,3,4,5\n32767,1,2,3,4,5\n",
       "line 3: the file goes on past draw 32 766, the last a draw history can hold (column 1)"},
      // An unnamed first column
      {"a row number left out", Joined(pandas).replace(Joined(pandas).find("\n2,"), 2, "\n3"),
       "line 4: 3 stands where the row number 2 belongs; the unnamed first column counts the rows 0, 1, 2, ... with "
       "no gap (column 1)"},
      {"a first row number other than 0 or 1", ",n1,n2,n3,n4,n5\n5,1,2,3,4,5\n",
       "line 2: 5 stands where the row number 0 or 1 belongs; the unnamed first column counts the rows from 0 or "
       "from 1 (column 1)"},
      // The numbers
      {"36", with(2, "0,1991-10-04,Friday,7,11,17,22,36"), "line 2: 36 is not a whole number from 1 to 35 (column 8)"},
      {"0", with(873, "871,1997-08-01,Friday,0,16,18,22,29"),
       "line 873: 0 is not a whole number from 1 to 35 (column 4)"},
      {"a fraction", with(2, "0,1991-10-04,Friday,7,11.5,17,22,34"),
       "line 2: 11.5 is written with a decimal point; the numbers of a draw are whole numbers from 1 to 35 (column 5)"},
      {"a whole number with a decimal point", with(2, "0,1991-10-04,Friday,7.0,11,17,22,34"),
       "line 2: 7.0 is written with a decimal point; the numbers of a draw are whole numbers from 1 to 35 (column 4)"},
      {"a whole number with a decimal comma", "n1;n2;n3;n4;n5\n7;11;17,0;22;34\n",
       "line 2: 17,0 is written with a decimal comma; the numbers of a draw are whole numbers from 1 to 35 (column 3)"},
      {"a sign", with(2, "0,1991-10-04,Friday,7,+11,17,22,34"),
       "line 2: +11 is not a whole number from 1 to 35 (column 5)"},
      {"a blank inside a number", with(2, "0,1991-10-04,Friday,7,1 1,17,22,34"),
       "line 2: \"1 1\" is not a whole number from 1 to 35 (column 5)"},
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
      {"a header of other names", with(1, "draw,date,weekday,a,b,c,d,e"), "line 1: a" + notAColumn + " (column 4)"},
      {"a header with a column too many", with(1, "draw,date,weekday,n1,n2,n3,n4,n5,Bonus Ball"),
       "line 1: \"Bonus Ball\"" + notAColumn + " (column 9)"},
      {"a header with an empty name", with(1, "draw,,weekday,n1,n2,n3,n4,n5"),
       "line 1: an empty field" + notAColumn + " (column 2)"},
      {"a column named twice", with(1, "draw,date,weekday,n1,n2,Ball 2,n4,n5"),
       "line 1: \"Ball 2\" names a column that column 5 names already (column 6)"},
      {"a number's column missing", with(1, "draw,date,weekday,n1,n2,n3,n4"),
       "line 1: the header names no column n5 (or ball 5, number 5), but every draw has five numbers, n1 to n5 "
       "(column 8)"},
      {"lines separated by other than the header", "draw,n1,n2,n3,n4,n5\n872;1;2;3;4;5\n",
       "line 2: this field holds a semicolon, but the fields of this file are separated by commas, as on its first "
       "line (column 1)"},
      {"a comma in a file of tabs", "1\t2\t3\t4\t5\n6,7\t8\t9\t10\n",
       "line 2: this field holds a comma, but the fields of this file are separated by tabs, as on its first line "
       "(column 1)"},
      // The count
      {"207 draws", Joined(shortest),
       "line 209: the file ends after 207 draws; a draw history needs at least 208 (column 1)"},
      {"32 768 draws", Joined(longest),
       "line 32769: the file holds more than 32 767 draws, the most a draw history can hold (column 1)"},
      {"one draw", "1,2,3,4,5\n", "line 2: the file ends after 1 draw; a draw history needs at least 208 (column 1)"},
      {"a header alone", lines[0] + "\n",
       "line 2: the file holds no draws; a draw history needs at least 208 (column 1)"},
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
      {"UTF-16",
       {"\xFF\xFE"
        "d\0r\0a\0w\0",
        10},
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
