/*
 * Turns the texts of the statistics options into values and prints the statistics asked for. The
 * two parsers print nothing: they return either the value or a message for the user. RunStatistics
 * gets the statistics part before it reads the history, and a failure of either ends it with exit
 * code 2.
 */
#include "program/statistics/statistics_command.h"

#include "data/number_list.h"
#include "program/answer_output.h"
#include "program/history_in_use.h"
#include "program/statistics/statistics_part.h"
#include "shell/statistics/ticket.h"
#include "system/standard_error.h"

namespace tavimar::program {

std::variant<data::DrawRecord, std::string> ParseCheckNumbers(std::string_view list) {
  const auto numbers = shell::TicketNumbers(list);
  if (const auto* record = std::get_if<data::DrawRecord>(&numbers)) return *record;
  const data::NumberListFault& fault = std::get<data::NumberListFault>(numbers);
  switch (fault.kind) {
    case data::NumberListFault::Kind::Count:
      return "--check needs five numbers from 1 to 35 with commas or blanks between them, as in --check "
             "3,9,17,22,30; \"" +
             std::string(list) + "\" has " + std::to_string(fault.count);
    case data::NumberListFault::Kind::Repeated:
      return "--check: " + std::to_string(fault.number) + " is given twice";
    // Answered below the switch, so the function returns a message for whatever kind comes
    // through.
    case data::NumberListFault::Kind::NotANumber:
      break;
  }
  return "--check: \"" + std::string(fault.item) + "\" is not a number from 1 to 35";
}

std::variant<report::Format, std::string> ParseFormat(std::string_view name) {
  if (const auto format = report::FormatNamed(name)) return *format;
  return "--format is text, csv or json, not \"" + std::string(name) + "\"";
}

int RunStatistics(const StatisticsRequest& request, const std::string& dataFile,
                  const system::StandardStreams& streams) {
  // Has to live until output has returned, since that function's code lies in the part it loads.
  const StatisticsLoader statistics;
  if (!statistics.Get()) {
    system::PrintError(statistics.Problem());
    return 2;
  }
  // Only read, since another copy may be running on the file; figures of other draws never stand
  // in for those of a file that cannot be used.
  std::optional<data::DrawHistory> history =
      HistoryInUse(dataFile, [](std::string_view why) { return "no statistics: " + std::string(why); });
  if (!history) return 2;
  // The store takes the history over by move, so `history` is not to be used after this; the exit
  // code is the one WriteAnswer gives.
  return WriteAnswer(statistics.Get()->output(request, data::DrawStore(std::move(*history))), streams);
}

}  // namespace tavimar::program
