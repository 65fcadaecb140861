/*
 * Turns tables into text by one shared routine, which the two public functions call with their own
 * separator and choice of titles.
 */
#include "data/field_table.h"

namespace tavimar::data {
namespace {

void AddRow(std::string& text, const std::vector<std::string>& fields, char separator) {
  for (std::size_t c = 0; c < fields.size(); ++c) {
    if (c > 0) text += separator;
    text += fields[c];
  }
  text += '\n';
}

std::string Joined(const std::vector<FieldTable>& tables, char separator, bool titled) {
  std::string text;
  for (const FieldTable& table : tables) {
    // Each table ends with a line break, so the text is empty only before the first one, and one
    // more break makes the blank line.
    if (!text.empty()) text += '\n';
    if (titled) text += table.title + '\n';
    AddRow(text, table.header, separator);
    for (const std::vector<std::string>& row : table.rows) AddRow(text, row, separator);
  }
  return text;
}

}  // namespace

std::string CommaSeparated(const std::vector<FieldTable>& tables) { return Joined(tables, ',', false); }

std::string TabSeparated(const std::vector<FieldTable>& tables) { return Joined(tables, '\t', true); }

}  // namespace tavimar::data
