#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "report/format.h"
#include "system/standard_streams.h"

namespace tavimar::program {

// `--report`, `--check` or both: the statistics of the history, printed instead of showing windows.
struct StatisticsRequest {
  std::optional<data::DrawRecord> check;  // the five numbers of --check; none for --report alone
  report::Format format = report::Format::Text;
  bool withReport = false;  // with a check: the report too, both as one document
};

// The five numbers of "--check 3,9,17,22,30" (read as the statistics window reads a ticket:
// "3 9 17 22 30" and "3, 9, 17, 22, 30" too), or what is wrong with them.
std::variant<data::DrawRecord, std::string> ParseCheckNumbers(std::string_view list);
// The format of "--format csv", or what is wrong with it.
std::variant<report::Format, std::string> ParseFormat(std::string_view name);

// Prints what the request gives (StatisticsOutput, from the statistics part) for the history kept
// in `dataFile` (the built-in one while there is no such file) on standard output, as `streams`
// has it, and returns the exit code. A file that cannot be used is left as it is and reported on
// nothing: the reason goes to standard error, with exit code 2.
int RunStatistics(const StatisticsRequest& request, const std::string& dataFile,
                  const system::StandardStreams& streams);

}  // namespace tavimar::program
