#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "data/field_table.h"

namespace tavimar::shell {

// A number's count in one span of draws against chance: a cell of the statistics window's map.
struct CountAgainstChance {
  int count = 0;
  double expected = 0;
  double z = 0;  // how many standard deviations of a fair draw the count lies above the expected one
};

// What the statistics window shows of the report for one history.
struct StatisticsFigures {
  std::string summary;  // "872 draws, Friday October 4, 1991 to Friday August 1, 1997"
  struct Span {
    std::string name;                                              // "last 208", ... "all"
    std::array<CountAgainstChance, data::kHighestNumber> numbers;  // number n at n - 1
  };
  std::vector<Span> spans;               // the last 208, 104, 52, 24 and 12 draws, then all
  std::vector<data::FieldTable> tables;  // every table of the report's CSV, in its order
};

// What it shows of the check of a ticket.
struct TicketFigures {
  std::vector<data::FieldTable> tables;  // the tables of the check's CSV: the matches, then the draws listed
  // For each row of the draws listed, which of its five numbers are the ticket's.
  std::vector<std::array<bool, data::kNumbersPerDraw>> matched;
};

// Where the windows have their statistics from: the statistics part of the program, which is
// loaded when they are first asked for. The figures are those of --report and --check.
class StatisticsSource {
 public:
  virtual ~StatisticsSource() = default;

  // Why there are no statistics (the part cannot be loaded); empty when there are. The other
  // functions are asked only once this is empty.
  virtual std::string Problem() = 0;
  virtual StatisticsFigures Figures(const data::DrawStore& store) = 0;
  virtual TicketFigures Ticket(const data::DrawStore& store, const data::DrawRecord& numbers) = 0;

  // What --report prints in that form, or with the ticket, if there is one, what --report
  // --check prints for it: both as one document.
  enum class Form { Csv, Json };
  virtual std::string Output(const data::DrawStore& store, const std::optional<data::DrawRecord>& ticket,
                             Form form) = 0;
};

}  // namespace tavimar::shell
