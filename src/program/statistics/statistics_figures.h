#pragma once

#include "data/draw_record.h"
#include "data/draw_store.h"
#include "shell/statistics/statistics_source.h"

namespace tavimar::program {

// The report and the check of a ticket as the statistics window shows them (in the statistics
// part, with the report they come from).
shell::StatisticsFigures StatisticsFiguresOf(const data::DrawStore& store);
// `numbers` holds five distinct numbers from 1 to 35 (std::invalid_argument otherwise).
shell::TicketFigures TicketFiguresOf(const data::DrawStore& store, const data::DrawRecord& numbers);

}  // namespace tavimar::program
