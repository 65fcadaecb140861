// The entry of the statistics part (tavimar5-statistics.so), the one symbol it shows.
#include "program/statistics/statistics_figures.h"
#include "program/statistics/statistics_output.h"
#include "program/statistics/statistics_part.h"
#include "version.h"

extern "C" [[gnu::visibility("default")]] const tavimar::program::StatisticsPart* tavimar5_statistics_part() {
  using namespace tavimar::program;
  static constexpr StatisticsPart part{tavimar::kProgramVersion, &StatisticsOutput, &StatisticsFiguresOf,
                                       &TicketFiguresOf};
  return &part;
}
