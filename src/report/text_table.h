#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace tavimar::report {

// Rows of cells in columns as wide as their widest cell, two blanks apart: columns of labels
// aligned left, the others (figures) right.
class TextTable {
 public:
  using Columns = std::set<std::size_t>;
  inline static const Columns kNoLabels{};

  explicit TextTable(Columns labelColumns = {0}) : labelColumns_(std::move(labelColumns)) {}
  void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }
  // Each row on a line of its own, after `indent` blanks.
  std::string Render(int indent = 0) const;

 private:
  Columns labelColumns_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace tavimar::report
