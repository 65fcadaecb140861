// The entry of the statistics part (tavimar5-statistics.so), the one symbol it shows.
#include "program/statistics_output.h"
#include "program/statistics_part.h"
#include "version.h"

extern "C" [[gnu::visibility("default")]] const tavimar::program::StatisticsPart* tavimar5_statistics_part() {
  static constexpr tavimar::program::StatisticsPart part{tavimar::kProgramVersion, &tavimar::program::StatisticsOutput};
  return &part;
}
