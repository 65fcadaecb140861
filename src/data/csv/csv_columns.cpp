/*
 * Turns the header line of a CSV file of draws into a map from each known column to its field
 * position, or into a fault that says where the header goes wrong. NamesColumns tells from the
 * fields of a line whether they are names or data, and ReadHeader then matches the names. Both
 * matching and messages draw on the same two name tables, so a name added to a table is accepted
 * and, for the first three columns, listed from its entry.
 */
#include "data/csv/csv_columns.h"

#include <algorithm>
#include <string>

#include "data/csv/draw_csv.h"

namespace tavimar::data {
namespace {

// The names of each column beside the number columns, the export's first; and of the numbers,
// each followed by its number 1 to 5.
struct ColumnNames {
  // The member that ReadHeader fills with the field position when one of the names matches.
  int DrawColumns::*column;
  // An empty second name means there is no alternative; matching and messages both skip it.
  std::array<std::string_view, 2> names;
};
constexpr std::array<ColumnNames, 3> kNames = {{
    {&DrawColumns::draw, {kCsvColumns[0], ""}},
    {&DrawColumns::date, {kCsvColumns[1], "draw date"}},
    {&DrawColumns::weekday, {kCsvColumns[2], "day"}},
}};
// The blanks are for the messages; Plain removes them for matching, so "Ball 3" and "ball3" both
// match.
constexpr std::array<std::string_view, 3> kNumberNames = {"n", "ball ", "number "};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A name without its blanks, in lower case.
std::string Plain(std::string_view name) {
  std::string plain;
  for (const char c : name) {
    if (!IsBlank(c)) plain += Lower(c);
  }
  return plain;
}

// "n1 to n5 (or ball 1 to ball 5, number 1 to number 5)", or with `to` empty "n3 (or ball 3, number 3)".
std::string NumberNames(std::string_view from, std::string_view to) {
  const auto names = [from, to](std::string_view name) {
    std::string text = std::string(name) + std::string(from);
    if (!to.empty()) text += " to " + std::string(name) + std::string(to);
    return text;
  };
  return names(kNumberNames[0]) + " (or " + names(kNumberNames[1]) + ", " + names(kNumberNames[2]) + ")";
}

// The columns a file may have, as a message lists them.
std::string Known() {
  std::string text;
  for (const ColumnNames& column : kNames) {
    text += std::string(column.names[0]);
    if (!column.names[1].empty()) text += " (or " + std::string(column.names[1]) + ")";
    text += ", ";
  }
  text.resize(text.size() - 2);
  return text + " and " + NumberNames("1", "5");
}

}  // namespace

bool NamesColumns(std::span<const std::string_view> fields) {
  // The first field that isn't blank decides, so a header whose first column has no name still
  // counts as one.
  for (const std::string_view field : fields) {
    const auto first = std::ranges::find_if_not(field, IsBlank);
    if (first != field.end()) return Lower(*first) >= 'a' && Lower(*first) <= 'z';
  }
  return false;
}

std::variant<DrawColumns, CsvFault> ReadHeader(std::span<const std::string_view> names, int line) {
  DrawColumns columns;
  columns.fields = names.size();
  columns.numbers.fill(DrawColumns::kNone);
  const auto fault = [line](std::size_t i, std::string what) {
    return CsvFault{line, static_cast<int>(i) + 1, std::move(what)};
  };
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int field = static_cast<int>(i);
    const std::string plain = Plain(names[i]);
    int* column = nullptr;
    // A nameless first column counts as row numbers only when other columns follow; elsewhere an
    // empty name is a fault.
    if (plain.empty() && i == 0 && names.size() > 1) column = &columns.rowNumber;
    for (const ColumnNames& known : kNames) {
      for (const std::string_view name : known.names) {
        if (!name.empty() && plain == Plain(name)) column = &(columns.*known.column);
      }
    }
    for (int k = 1; k <= kNumbersPerDraw && column == nullptr; ++k) {
      for (const std::string_view name : kNumberNames) {
        if (plain == Plain(name) + std::to_string(k)) column = &columns.numbers[static_cast<std::size_t>(k - 1)];
      }
    }
    if (column == nullptr) {
      return fault(i, ShownField(names[i]) + " is not a column of a file of draws, which are " + Known());
    }
    // Catches a repeat under another name too: "n2" in field 3 and "ball 2" in field 5 both lead
    // to numbers[1].
    if (*column != DrawColumns::kNone) {
      return fault(
          i, ShownField(names[i]) + " names a column that column " + std::to_string(*column + 1) + " names already");
    }
    *column = field;
  }
  // Only the five number columns are required here. A missing one is reported one column past the
  // last name.
  for (std::size_t k = 0; k < columns.numbers.size(); ++k) {
    if (columns.numbers[k] != DrawColumns::kNone) continue;
    return fault(names.size(), "the header names no column " + NumberNames(std::to_string(k + 1), "") +
                                   ", but every draw has five numbers, " + std::string(kNumberNames[0]) + "1 to " +
                                   std::string(kNumberNames[0]) + "5");
  }
  return columns;
}

}  // namespace tavimar::data
