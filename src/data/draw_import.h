#pragma once

#include <optional>
#include <string>

#include "data/draw_csv.h"
#include "data/draw_history.h"

namespace tavimar::data {

// The draws of a file to import (ParseDrawCsv), or why the file cannot be read. `path` "-" is
// standard input. The file is read and parsed a piece at a time, so that it never stands in
// memory whole.
struct ImportFile {
  CsvDraws parsed;
  std::string error;  // the file cannot be read; `parsed` holds nothing then
};
ImportFile ReadImportFile(const std::string& path);

// A file of the exchange format, checked against the history it would replace.
struct ImportCheck {
  std::optional<DrawHistory> replacement;  // the file's history, when it is sound
  bool same = false;                       // it is the history in use, byte for byte
  std::string error;                       // else the file's first fault: "line 5: ... (column 4)"
};
ImportCheck CheckImport(const DrawHistory& current, CsvDraws parsed);

}  // namespace tavimar::data
