#pragma once

#include <stdexcept>

#include "data/draw_history.h"
#include "data/recent_draws.h"

namespace tavimar::data {

enum class CommitResult {
  Committed,
  InvalidNumbers,  // not five distinct numbers from 1 to 35
  NoSuchSlot,      // the slot is not one of RecentDraws 1..209
  StoreFull,       // the history already holds kMaxDrawCount draws
};

// The draw history together with the values built from it at start-up: DrawCount and
// RecentDraws. A commit keeps all of them consistent: the ring rule, the archive and the ring
// holding the same numbers, RecentDraws oldest first with an empty open slot.
class DrawStore {
 public:
  explicit DrawStore(DrawHistory history);

  int DrawCount() const { return drawCount_; }
  const DrawHistory& History() const { return history_; }
  const DrawRecord& Archive(int drawIndex) const { return history_.Archive(drawIndex); }
  const DrawRecord& Recent(int entry) const { return recent_[entry]; }

  // The DrawIndex that RecentDraws entry `slot` (1..209) stands for; std::out_of_range for another slot.
  int DrawIndexOfSlot(int slot) const {
    if (slot < 1 || slot > kOpenSlot) throw std::out_of_range("DrawStore::DrawIndexOfSlot: slot is not 1 to 209");
    return drawCount_ - kOpenSlot + slot;
  }

  // Gives RecentDraws entry `slot` new numbers: for 1..208 the numbers of that past draw change,
  // for 209 the record is added as the next draw. Nothing changes unless Committed is returned.
  CommitResult Commit(int slot, const DrawRecord& record);

 private:
  void Rebuild();

  DrawHistory history_;
  RecentDraws recent_;
  int drawCount_ = 0;
};

}  // namespace tavimar::data
