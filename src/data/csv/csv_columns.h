#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "data/csv/csv_records.h"
#include "data/draw_record.h"

namespace tavimar::data {

// The columns of a file of draws: the field each stands in, from 0, or kNone for one the file does
// not have. The five numbers are always there.
struct DrawColumns {
  static constexpr int kNone = -1;
  std::size_t fields = kNumbersPerDraw;  // how many a line holds
  int rowNumber = kNone;                 // an unnamed first column that counts the rows
  int draw = kNone;
  int date = kNone;
  int weekday = kNone;
  std::array<int, kNumbersPerDraw> numbers = {0, 1, 2, 3, 4};  // n1 to n5
};

// Whether the fields of a first line name columns: the first that is not blank starts with a
// letter. Blanks, in quotes or not, are passed over here as ReadHeader passes them over.
bool NamesColumns(std::span<const std::string_view> fields);

// The columns a header names, as results pages and spreadsheets name them, in any order and
// letter case, blanks ignored: draw; date or draw date; weekday or day; n1 to n5, ball 1 to ball 5
// or number 1 to number 5; and an unnamed first column. Or what is wrong with it, at `line`.
std::variant<DrawColumns, CsvFault> ReadHeader(std::span<const std::string_view> names, int line);

}  // namespace tavimar::data
