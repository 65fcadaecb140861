/*
 * Lays out the stored rows in two passes: the first finds each column's widest cell, the second
 * pads to it. Rows may differ in length, and widths count bytes.
 */
#include "report/text_table.h"

#include <algorithm>

namespace tavimar::report {

std::string TextTable::Render(int indent) const {
  std::vector<std::size_t> widths;
  for (const auto& row : rows_) {
    if (widths.size() < row.size()) widths.resize(row.size());
    for (std::size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], row[c].size());
  }
  std::string text;
  for (const auto& row : rows_) {
    std::string line(static_cast<std::size_t>(indent), ' ');
    for (std::size_t c = 0; c < row.size(); ++c) {
      const std::string padding(widths[c] - row[c].size(), ' ');
      if (c > 0) line += "  ";
      line += labelColumns_.contains(c) ? row[c] + padding : padding + row[c];
    }
    // A line of blanks alone becomes empty, since npos + 1 is 0.
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + '\n';
  }
  return text;
}

}  // namespace tavimar::report
