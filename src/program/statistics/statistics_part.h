#pragma once

#include <string>
#include <string_view>

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "program/statistics/statistics_command.h"
#include "shell/statistics/statistics_source.h"
#include "system/loadable_part.h"

namespace tavimar::program {

// The statistics of --report, --check and the statistics window live in a part of the program of
// their own, loaded on first use: its code (the report, Boost.Math, nlohmann-json) and the
// start-up of the libraries it needs (the standard streams among them) cost a start of the
// windows nothing.
struct StatisticsPart {
  static constexpr std::string_view kFileName = "tavimar5-statistics.so";
  static constexpr const char* kEntryName = "tavimar5_statistics_part";
  static constexpr std::string_view kName = "the statistics part";

  std::string_view version;  // the program's: a part of another version is not used
  std::string (*output)(const StatisticsRequest& request, const data::DrawStore& store);
  shell::StatisticsFigures (*figures)(const data::DrawStore& store);
  shell::TicketFigures (*ticket)(const data::DrawStore& store, const data::DrawRecord& numbers);
};

using StatisticsLoader = system::LoadedPart<StatisticsPart>;

}  // namespace tavimar::program
