#pragma once

#include <optional>
#include <string>

#include "program/statistics/statistics_part.h"
#include "shell/statistics/statistics_source.h"

namespace tavimar::program {

// The statistics of the windows from the statistics part, loaded when they are first asked for
// and kept loaded from then on.
class PartStatistics final : public shell::StatisticsSource {
 public:
  PartStatistics() = default;
  // The part given, loaded already (the tests link it in).
  explicit PartStatistics(const StatisticsPart& part) : part_(&part) {}

  std::string Problem() override;
  shell::StatisticsFigures Figures(const data::DrawStore& store) override { return part_->figures(store); }
  shell::TicketFigures Ticket(const data::DrawStore& store, const data::DrawRecord& numbers) override {
    return part_->ticket(store, numbers);
  }
  std::string Output(const data::DrawStore& store, const std::optional<data::DrawRecord>& ticket, Form form) override;

 private:
  std::optional<StatisticsLoader> loader_;
  const StatisticsPart* part_ = nullptr;
};

}  // namespace tavimar::program
