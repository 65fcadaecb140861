#pragma once

#include <string>
#include <string_view>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "program/statistics_command.h"
#include "shell/statistics_source.h"
#include "system/loadable_part.h"

namespace tavimar::program {

// The statistics of --report, --check and the statistics window live in a part of the program of
// their own, loaded on first use: its code (the report, Boost.Math, nlohmann-json) and the
// start-up of the libraries it needs (the standard streams among them) cost a start of the
// windows nothing.
struct StatisticsPart {
  std::string_view version;  // the program's: a part of another version is not used
  std::string (*output)(const StatisticsRequest& request, const data::DrawStore& store);
  shell::StatisticsFigures (*figures)(const data::DrawStore& store);
  shell::TicketFigures (*ticket)(const data::DrawStore& store, const data::DrawRecord& numbers);
};

inline constexpr std::string_view kStatisticsPartFile = "tavimar5-statistics.so";
inline constexpr const char* kStatisticsPartEntry = "tavimar5_statistics_part";

// The part, loaded for as long as the loader lives.
class StatisticsLoader {
 public:
  StatisticsLoader() : loaded_(kStatisticsPartFile, kStatisticsPartEntry, "the statistics part") {}

  // Null when it cannot be had; then Problem() says why.
  const StatisticsPart* Part() const { return loaded_.Get(); }
  const std::string& Problem() const { return loaded_.Problem(); }

 private:
  system::LoadedPart<StatisticsPart> loaded_;
};

}  // namespace tavimar::program
