/*
 * Gives the statistics window its figures and output through the statistics part, which Problem
 * loads.
 */
#include "program/statistics/part_statistics.h"

namespace tavimar::program {

std::string PartStatistics::Problem() {
  // After a failed load part_ is still null, so the next call asks the same loader again.
  if (part_ != nullptr) return {};
  if (!loader_) loader_.emplace();
  part_ = loader_->Get();
  return loader_->Problem();
}

std::string PartStatistics::Output(const data::DrawStore& store, const std::optional<data::DrawRecord>& ticket,
                                   Form form) {
  const report::Format format = form == Form::Json ? report::Format::Json : report::Format::Csv;
  // part_ is not tested here: Problem must have returned an empty text first.
  return part_->output({ticket, format, true}, store);
}

}  // namespace tavimar::program
