/*
 * Parses the values of the statistics options and prints the statistics for them. The list of a
 * check is split at its commas, counted, and then read item by item, and the first fault found
 * becomes the message returned. RunStatistics needs the statistics part and then a usable history,
 * and returns 2 when it lacks either.
 */
#include "program/statistics_command.h"

#include <charconv>
#include <vector>

#include "data/number_set.h"
#include "program/answer_output.h"
#include "program/history_in_use.h"
#include "program/statistics_part.h"
#include "system/standard_error.h"

namespace tavimar::program {

std::variant<data::DrawRecord, std::string> ParseCheckNumbers(std::string_view list) {
  std::vector<std::string_view> items;
  // Empty pieces are kept: "3,9," gives three items, the last one empty, and an empty list gives
  // one empty item.
  for (std::size_t start = 0;;) {
    const std::size_t comma = list.find(',', start);
    // In the last round comma is npos; the length npos - start is then no shorter than what is
    // left, and substr cuts it to the rest.
    items.push_back(list.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // Counted before the items are read, so "3,x" is told of its two items and not of the x.
  if (items.size() != data::kNumbersPerDraw) {
    return "--check needs five numbers from 1 to 35 with commas between them, as in --check 3,9,17,22,30; \"" +
           std::string(list) + "\" has " + std::to_string(items.size());
  }
  data::DrawRecord numbers;
  data::NumberSet given;
  for (std::size_t k = 0; k < items.size(); ++k) {
    const std::string_view item = items[k];
    int n = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), n);
    const auto notANumber = [item] { return "--check: \"" + std::string(item) + "\" is not a number from 1 to 35"; };
    // from_chars stops at the first character it cannot use and skips no blanks, so "17x", " 9"
    // and "9 " are all refused here. A minus sign does parse, which leaves the range to Insert.
    if (item.empty() || error != std::errc() || end != item.data() + item.size()) return notANumber();
    switch (given.Insert(n)) {
      case data::NumberSet::Insertion::OutOfRange:
        return notANumber();
      case data::NumberSet::Insertion::Repeated:
        return "--check: " + std::to_string(n) + " is given twice";
      case data::NumberSet::Insertion::Added:
        break;
    }
    // Numbers out of range have returned above, so the narrowing to a byte loses nothing.
    numbers.numbers[k] = static_cast<std::uint8_t>(n);
  }
  return numbers;
}

std::variant<report::Format, std::string> ParseFormat(std::string_view name) {
  if (const auto format = report::FormatNamed(name)) return *format;
  return "--format is text, csv or json, not \"" + std::string(name) + "\"";
}

int RunStatistics(const StatisticsRequest& request, const std::string& dataFile) {
  // Keeps the part loaded until output, whose code lies in it, has returned.
  const StatisticsLoader statistics;
  if (!statistics.Part()) {
    system::PrintError(statistics.Problem());
    return 2;
  }
  // Only read, since another copy may be running on the file; figures of other draws never stand
  // in for those of a file that cannot be used.
  std::optional<data::DrawHistory> history =
      HistoryInUse(dataFile, [](std::string_view why) { return "no statistics: " + std::string(why); });
  if (!history) return 2;
  return WriteAnswer(statistics.Part()->output(request, data::DrawStore(std::move(*history))));
}

}  // namespace tavimar::program
