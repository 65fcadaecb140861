#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "data/csv/draw_csv.h"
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
// A file handed over by another copy of the program, taken as a dropped file is: only a regular
// file (a pipe, a device or a folder is refused before anything of it is read), and its reading
// given up when the file has not come whole after `most` (a file system that serves it slowly).
ImportFile ReadHandedFile(const std::string& path, std::chrono::seconds most);

// A file of draws, checked against the history in use. A file that starts with draw 0 replaces
// the history; one that starts later goes on from it: its rows for draws the history holds must
// hold the same numbers, in any order, and the rows after the history's newest draw are added.
struct ImportCheck {
  std::optional<DrawHistory> replacement;  // the history after the import, when the file is sound
  bool adds = false;                       // the file goes on from the history in use
  bool same = false;                       // the import leaves the history in use as it is, byte for byte
  int fileDraws = 0;                       // the draws the file holds
  bool datedByCalendar = false;            // it has no draw numbers and no dates (CsvDraws)
  std::string error;                       // else the file's first fault: "line 5: ... (column 4)"
};
ImportCheck CheckImport(const DrawHistory& current, CsvDraws parsed);

}  // namespace tavimar::data
