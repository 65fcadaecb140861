#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_history.h"
#include "data/draw_record.h"
#include "data/files/byte_source.h"

namespace tavimar::data {

// The exchange format of the draw history: CSV (RFC 4180) in UTF-8, one draw a line, oldest
// first, under a header that names its columns:
//   draw,date,weekday,n1,n2,n3,n4,n5
//   0,1991-10-04,Friday,7,11,17,22,34
// the DrawIndex from 0, the draw calendar's date of it (ISO 8601) and its English weekday, and
// the five numbers in stored order.
inline constexpr std::array<std::string_view, 8> kCsvColumns = {"draw", "date", "weekday", "n1",
                                                                "n2",   "n3",   "n4",      "n5"};

// A count as the texts about draws give it, its digits grouped by threes: 872, 1 204, 32 767.
std::string CountText(int count);

// Every draw of the history in the exchange format, every column, LF line ends, no byte order mark.
std::string FormatDrawCsv(const DrawHistory& history);

// The draws of a CSV file, or why it holds no draw history.
struct CsvDraws {
  std::vector<DrawRecord> draws;  // oldest first; empty when the file is refused
  int firstDraw = 0;              // the DrawIndex of the oldest
  // The file has neither a draw nor a date column: its draws are the history from draw 0, dated
  // by the draw calendar.
  bool datedByCalendar = false;
  std::vector<int> lines;  // the line each draw stands on, for what is said about it
  int placeColumn = 1;     // the column that gives the draws their places: draw's, or else date's
  int numbersColumn = 1;   // the column of the first number
  std::string error;       // the first thing wrong: "line 5: ... (column 4)"; empty when sound
};

// Reads a file of draws: what FormatDrawCsv writes, and what spreadsheets and results pages write.
// - Records as CsvRecords reads them: a byte order mark, CR LF or CR line ends, quoted fields,
//   fields separated by commas, semicolons or tabs, blanks around fields; an empty field at the
//   end of a line (a trailing separator) is no column; blank lines may follow the last draw.
// - A header that names the columns (ReadHeader), or none and five numbers a line. An unnamed
//   first column counts the rows, 0, 1, 2, ... or 1, 2, 3, ...
// - The draw column numbers the draws one by one with no gap, and the date, in one of the
//   notations of csv_dates.h for the whole file, is the draw calendar's; without a draw column the
//   first row's date places the file, and the rows' dates are draws one after another. A file
//   whose draw numbers or dates go down, newest first, is read from its end. The notation is the
//   one under which every date of the file is its draw's; a weekday, in any letter case, is the
//   draw's or left empty.
// - Five distinct whole numbers from 1 to 35 a line (7 or 07).
// A file that starts with draw 0 holds 208 to kMaxDrawCount draws; a later start, from one draw,
// goes on from a history (CheckImport).
CsvDraws ParseDrawCsv(ByteSource& source);
CsvDraws ParseDrawCsv(std::string_view text);

}  // namespace tavimar::data
