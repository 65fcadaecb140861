#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_history.h"
#include "data/draw_record.h"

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
  std::string error;              // the first thing wrong: "line 5: ... (column 4)"; empty when sound
};

// Reads a file of the exchange format. Accepted beside what FormatDrawCsv writes: a byte order
// mark, CR LF line ends, any field quoted; the header draw,n1,n2,n3,n4,n5 or n1,n2,n3,n4,n5, or
// no header and the five numbers of a draw a line; blank lines after the last draw. A draw column
// must count 0, 1, 2, ... and a date or weekday must be the calendar's for that draw; every line
// holds five distinct whole numbers from 1 to 35, and the file 208 to kMaxDrawCount draws.
CsvDraws ParseDrawCsv(std::string_view text);

// A piece of a text that comes in pieces, and whether it is the last.
struct TextPiece {
  std::string_view text;
  bool last = true;
};
// The next piece of a text: it starts with `unread`, the end of the piece before that is still
// to be read, and is longer than that, or it is the last.
using MoreText = std::function<TextPiece(std::string_view unread)>;

// ParseDrawCsv of a text that comes in pieces, so that a long file need not stand in memory whole:
// the same draws or the same fault as for the pieces joined. It stops at the first fault, without
// asking for the rest.
CsvDraws ParseDrawCsv(TextPiece first, const MoreText& more);

}  // namespace tavimar::data
