/*
 * Runs CSV texts through the record reader and compares what comes out with tables of expected
 * results. ReadAll drains a CsvRecords over a ByteSource into a plain Read value, which the tests
 * compare as a whole. One table covers texts that read to the end, another those that stop with a
 * fault, and both repeat each text in small pieces to show that the cuts change nothing. The last
 * test feeds one very long record a byte at a time.
 */
#include "data/csv/csv_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavimar::data {
namespace {

// What the reader makes of a text: each record as its line and fields, then the fault, if any.
struct Read {
  // The number is the line a record starts on, not its place in the list: the two differ once a
  // quoted field holds line ends.
  std::vector<std::pair<int, std::vector<std::string>>> records;
  std::string fault;
  char separator = 0;
  // Covers the separator and the fault too, so a piece size that changes either one fails even
  // when the records agree.
  friend bool operator==(const Read&, const Read&) = default;
};

Read ReadAll(std::string_view text, std::size_t pieceBytes) {
  ByteSource source = ByteSource::OfText(text, pieceBytes);
  CsvRecords records(source);
  Read read;
  while (records.Next()) {
    // The fields are copied into strings because the result outlives the source and the reader,
    // which are local here.
    std::vector<std::string> fields;
    for (std::size_t i = 0; i < records.FieldCount(); ++i) fields.emplace_back(records.Field(i));
    read.records.emplace_back(records.Line(), std::move(fields));
  }
  // Next() ends the loop both at the end of the text and at a fault, so only this tells them
  // apart; an empty fault means the text was read through.
  if (records.Fault()) read.fault = FaultText(*records.Fault());
  read.separator = records.Separator();
  return read;
}

using Records = std::vector<std::pair<int, std::vector<std::string>>>;

// Every piece size from one byte up reads the same records as the whole text.
void ExpectSameInPieces(std::string_view text, const Read& whole) {
  // Small pieces cut inside sequences that belong together: at size 2, "a,b\r\n" splits between CR
  // and LF, and a byte order mark after its second byte.
  for (const std::size_t size : {1, 2, 3, 5, 7, 64, 4096})
    EXPECT_EQ(ReadAll(text, size), whole) << "pieces of " << size;
}

TEST(CsvRecords, ReadsFieldsAsSpreadsheetsWriteThem) {
  struct Case {
    const char* name;
    std::string text;
    Records records;
    char separator;
  };
  const Case cases[] = {
      {"LF, CR LF and CR", "a,b\r\nc,d\re,f\n", {{1, {"a", "b"}}, {2, {"c", "d"}}, {3, {"e", "f"}}}, ','},
      {"no line end at the end", "a,b", {{1, {"a", "b"}}}, ','},
      {"a byte order mark",
       "\xEF\xBB\xBF"
       "a,b\n",
       {{1, {"a", "b"}}},
       ','},
      {"an empty line, an empty field", "\n,\n", {{1, {""}}, {2, {"", ""}}}, ','},
      // The first separator of the text is the one of every line.
      {"semicolons", "a;b,c\nd;e\n", {{1, {"a", "b,c"}}, {2, {"d", "e"}}}, ';'},
      {"tabs", "a\tb;c\nd\te\n", {{1, {"a", "b;c"}}, {2, {"d", "e"}}}, '\t'},
      {"commas, with a semicolon in a field", "a,b\nc;d,e\n", {{1, {"a", "b"}}, {2, {"c;d", "e"}}}, ','},
      {"a first line of one field", "a\nb;c,d\n", {{1, {"a"}}, {2, {"b", "c,d"}}}, ';'},
      {"a separator in quotes on the first line", "\"a;b\",c\n", {{1, {"a;b", "c"}}}, ','},
      // Blanks around fields and quotes are not part of them; tabs too unless they separate.
      {"blanks", " a , b \t,\tc\n", {{1, {"a", "b", "c"}}}, ','},
      {"blanks around tabs", " a \t b \n", {{1, {"a", "b"}}}, '\t'},
      {"blanks around quotes", " \"a\" , \"b,c\" \n", {{1, {"a", "b,c"}}}, ','},
      {"blanks in quotes stay", "\" a \",b\n", {{1, {" a ", "b"}}}, ','},
      // Quotes
      {"doubled quotes", "\"a\"\"b\",\"\"\"\"\n", {{1, {"a\"b", "\""}}}, ','},
      {"line ends in quotes", "\"a\nb\",\"c\r\nd\re\"\nf\n", {{1, {"a\nb", "c\r\nd\re"}}, {5, {"f"}}}, ','},
      {"an empty quoted field", "\"\",a\n", {{1, {"", "a"}}}, ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text, 65536);
    EXPECT_EQ(read.fault, "");
    EXPECT_EQ(read.records, c.records);
    EXPECT_EQ(read.separator, c.separator);
    ExpectSameInPieces(c.text, read);
  }
}

TEST(CsvRecords, StopsAtTheFirstFault) {
  struct Case {
    const char* name;
    // Texts with NUL bytes are given with their length; built from the literal alone, "a\0b,c\n"
    // would end after its first byte.
    std::string text;
    const char* fault;
  };
  // Columns count fields, not characters: the stray quote in a,b"c is the fourth character but in
  // column 2. A missing closing quote is reported on the line where its field starts, a control
  // character on the line where it stands, even inside a record that began earlier.
  const Case cases[] = {
      {"a quote inside a field", "a,b\"c\n",
       "line 1: a quote stands inside a field that does not start with one; such a field must be quoted as a whole, "
       "with each quote in it doubled (column 2)"},
      {"more after a closing quote", "a;\"b\" c\n",
       "line 1: the closing quote of a field is followed by more than a semicolon or the end of the line (column 2)"},
      {"more after a closing quote, before the separator is known", "\"a\"b\n",
       "line 1: the closing quote of a field is followed by more than a comma, a semicolon, a tab or the end of the "
       "line (column 1)"},
      {"no closing quote", "a\nb,\"c\nd\n",
       "line 2: the quoted field that starts here has no closing quote (column 2)"},
      {"a control character in quotes", "a\n\"b\n\x01\"\n",
       "line 3: a control character (code 1) stands in this field, but a CSV file holds text only (column 1)"},
      {"a control character", "a,b\x7F\n",
       "line 1: a control character (code 127) stands in this field, but a CSV file holds text only (column 2)"},
      {"a NUL before the separator is known",
       {"a\0b,c\n", 6},
       "line 1: a control character (code 0) stands in this field, but a CSV file holds text only (column 1)"},
      {"UTF-16", {"\xFE\xFF\0a", 4}, "line 1: the file is UTF-16 text; it must be saved as CSV in UTF-8 (column 1)"},
      {"UTF-16, little-endian",
       {"\xFF\xFE"
        "a\0",
        4},
       "line 1: the file is UTF-16 text; it must be saved as CSV in UTF-8 (column 1)"},
      {"UTF-32, little-endian",
       {"\xFF\xFE\0\0"
        "a\0\0\0",
        8},
       "line 1: the file is UTF-32 text; it must be saved as CSV in UTF-8 (column 1)"},
      {"UTF-32, big-endian",
       {"\0\0\xFE\xFF"
        "\0\0\0a",
        8},
       "line 1: the file is UTF-32 text; it must be saved as CSV in UTF-8 (column 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Read read = ReadAll(c.text, 65536);
    EXPECT_EQ(read.fault, c.fault);
    // The records before the fault are not spelled out in the table, but they must still be the
    // same at every piece size.
    ExpectSameInPieces(c.text, read);
  }
}

// A record longer than many pieces, byte by byte: read whole, in time that grows with its length.
TEST(CsvRecords, ARecordMaySpanManyPieces) {
  const std::string field(200000, 'x');
  // The three quotes after the long field are a doubled quote, which stays in the value as one,
  // and the closing quote.
  const std::string text = "a,\"" + field + "\"\"\",b\nc\n";
  // One byte per piece makes about 200,000 pieces. No time is checked, but a reader that scanned
  // the record again for each piece would take some 20 billion steps and show as a very slow test.
  const Read read = ReadAll(text, 1);
  EXPECT_EQ(read.fault, "");
  EXPECT_EQ(read.records, (Records{{1, {"a", field + "\"", "b"}}, {2, {"c"}}}));
}

}  // namespace
}  // namespace tavimar::data
