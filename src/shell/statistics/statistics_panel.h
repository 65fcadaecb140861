#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/script/script_commands.h"
#include "shell/statistics/statistics_source.h"

namespace tavimar::shell {

// The statistics window as the program and its scripts know it, whatever front end shows it (the
// front end adds what only it has: the window itself, its place, the map's picture).
class StatisticsPanel {
 public:
  virtual ~StatisticsPanel() = default;

  // The history in use changed: shown anew at once, or when the window is next shown.
  virtual void HistoryChanged() = 0;
  // Checks the ticket as if it was typed into the field and checked: empty when it was, else the
  // message that the window shows beside the field as a sentence.
  virtual std::string CheckTicket(std::string_view text) = 0;
  // Every table shown, the report's and then the ticket's, as tab-separated text with every
  // digit: each table's title line, its header and its rows, a blank line between two.
  virtual std::string TablesText() const = 0;
  // Writes into the file `path` what its Save as CSV or Save as JSON button writes there: empty
  // when written, else what the user is told.
  virtual std::string SaveFigures(const std::string& path, StatisticsSource::Form form) = 0;
};

// What the script commands check, tables and save do on the window: what went wrong (without the
// command's name), or the lines to print.
struct PanelScript {
  std::string error;
  std::vector<std::string> lines;
};
PanelScript PerformOnStatistics(ScriptCommandId id, std::string_view rest, StatisticsPanel& panel);

}  // namespace tavimar::shell
