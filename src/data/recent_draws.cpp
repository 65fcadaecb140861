/*
 * Unrolls the history's ring into the table in time order.
 */
#include "data/recent_draws.h"

namespace tavimar::data {

int FillRecentDraws(const DrawHistory& history, RecentDraws& recent) {
  int position = history.NewestPosition();
  for (int entry = 1; entry <= kRecentCount; ++entry) {
    // With the newest at 5, entry 1 takes position 6, entry 204 wraps to 1 and entry 208 takes 5.
    position = position == kRingSize ? 1 : position + 1;
    recent.entries_[static_cast<std::size_t>(entry)] = history.Ring(position);
  }
  return history.DrawCount();
}

}  // namespace tavimar::data
