#pragma once

#include "analyses/tally.h"
#include "data/draw_store.h"

namespace tavimar::analyses {

// How often each number was drawn from the first draw up to and including `lastDraw`.
Tally ArchiveTally(const data::DrawStore& store, int lastDraw);

}  // namespace tavimar::analyses
