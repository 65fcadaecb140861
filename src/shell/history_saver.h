#pragma once

#include "data/draw_history.h"
#include "data/files/atomic_replace.h"

namespace tavimar::shell {

// Where the draw history is kept from one run to the next. A draw the user saves is committed
// only once it is kept there, so that what the screens show and what the next run finds agree.
class HistorySaver {
 public:
  virtual ~HistorySaver() = default;
  // Keeps `history` in place of what was kept before; when it cannot, why, in plain words, with
  // what was kept before left as it was.
  virtual data::WriteOutcome Save(const data::DrawHistory& history) = 0;
};

}  // namespace tavimar::shell
