/*
 * Takes the built-in history and commits the replacement entries one by one in ascending order,
 * throwing at the first that is not accepted, so that no test runs on a partly replaced store.
 */
#pragma once

#include <functional>
#include <stdexcept>

#include "data/built_in_history.h"
#include "data/draw_store.h"

namespace tavimar::testing {

// The built-in history with RecentDraws 1..208 holding `drawOf(entry)` instead.
inline data::DrawStore StoreWithRecent(const std::function<data::DrawRecord(int entry)>& drawOf) {
  data::DrawStore store(data::BuiltInHistory());
  for (int entry = 1; entry <= data::kRecentCount; ++entry) {
    if (store.Commit(entry, drawOf(entry)) != data::CommitResult::Committed) {
      throw std::invalid_argument("not a draw for RecentDraws " + std::to_string(entry));
    }
  }
  return store;
}

}  // namespace tavimar::testing
