#pragma once

#include <string>

#include "data/draw_store.h"
#include "program/statistics_command.h"

namespace tavimar::program {

// What the request prints for the history of `store`: the report, or the check of its numbers,
// in its format.
std::string StatisticsOutput(const StatisticsRequest& request, const data::DrawStore& store);

}  // namespace tavimar::program
