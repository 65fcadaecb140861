/*
 * Keeps a history and the recent draws built from it in step: a commit checks slot and numbers,
 * changes the history, then rebuilds the recent draws and the count.
 */
#include "data/draw_store.h"

#include <utility>

namespace tavimar::data {

DrawStore::DrawStore(DrawHistory history) : history_(std::move(history)) { Rebuild(); }

void DrawStore::Rebuild() {
  drawCount_ = FillRecentDraws(history_, recent_);
  recent_.ClearOpenSlot();
}

CommitResult DrawStore::Commit(int slot, const DrawRecord& record) {
  if (slot < 1 || slot > kOpenSlot) return CommitResult::NoSuchSlot;
  if (!IsValidDraw(record)) return CommitResult::InvalidNumbers;
  if (slot == kOpenSlot) {
    if (drawCount_ >= kMaxDrawCount) return CommitResult::StoreFull;
    history_.Append(record);
  } else {
    // With 300 draws, slot 1 means draw 92 and slot 208 draw 299, just the range Change accepts.
    history_.Change(DrawIndexOfSlot(slot), record);
  }
  Rebuild();
  return CommitResult::Committed;
}

}  // namespace tavimar::data
