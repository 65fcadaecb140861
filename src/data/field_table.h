#pragma once

#include <string>
#include <vector>

namespace tavimar::data {

// A table of figures as text: its title, the names of its columns and its rows, each field as
// the CSV writes it. The statistics give their tables so; the CSV and the tab-separated text are
// written from it, and the statistics window shows it.
struct FieldTable {
  // How a reader is shown a column's fields, where a window has no room for every digit or a
  // person reads them otherwise than a program.
  enum class Shown {
    AsWritten,
    TwoDecimals,  // a figure rounded to two decimals
    Chance,       // a chance, which may be tiny: three decimals, "< 0.001" below 0.001
    InWords,      // as `words` gives it (a draw's date as the calendars write it), in the field's order
    Hidden,       // for programs only (a draw's index counted from 0)
  };

  std::string title;                // what it holds: "Test of each span"
  std::string explanation;          // what its figures mean, in the words of the text report
  std::vector<std::string> header;  // the names of the columns, the CSV's header row
  // A column's heading for a reader where it is not its name with blanks for the underscores
  // (the text report's "208" for regression_208): by column, empty for those.
  std::vector<std::string> headings;
  std::vector<Shown> shown;  // for each column
  std::vector<std::vector<std::string>> rows;
  std::vector<std::vector<std::string>> words;  // for each row, the words of its InWords columns from the left
};

// The tables as CSV: each its header row and its rows, a blank line between two tables, no
// titles, explanations or words. No field holds a comma, a quote or a line break, so none is quoted.
std::string CommaSeparated(const std::vector<FieldTable>& tables);
// The tables as tab-separated text: each its title line, its header row and its rows, a blank
// line between two tables.
std::string TabSeparated(const std::vector<FieldTable>& tables);

}  // namespace tavimar::data
