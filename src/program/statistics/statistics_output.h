#pragma once

#include <string>

#include "data/draw_store.h"
#include "program/statistics/statistics_command.h"

namespace tavimar::program {

// What the request prints for the history of `store`: the report, the check of its numbers, or
// both as one document, in its format.
std::string StatisticsOutput(const StatisticsRequest& request, const data::DrawStore& store);

}  // namespace tavimar::program
