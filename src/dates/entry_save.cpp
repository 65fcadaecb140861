/*
 * Turns the entered numbers into a kept draw. The commit runs on a copy of the store, the copy's
 * history goes to the saver, and the copy replaces the live store only when both succeed. A
 * failure on the way returns its message with the state untouched.
 */
#include "dates/entry_save.h"

#include <string_view>
#include <utility>

#include "data/draw_store.h"
#include "data/recent_draws.h"

namespace tavimar::dates {
namespace {

// Starts with a space and has no full stop: it follows a finished sentence, and each message adds
// its own ending.
constexpr std::string_view kNothingChanged = " Nothing has been changed, and the numbers stay on the screen";

std::string Refusal(data::CommitResult result) {
  std::string why;
  switch (result) {
    case data::CommitResult::StoreFull:
      why = "The draw cannot be added: the draw history already holds " + std::to_string(data::kMaxDrawCount) +
            " draws, as many as it can hold.";
      break;
    case data::CommitResult::InvalidNumbers:
      why = "The numbers cannot be saved: they are not five distinct numbers from 1 to 35.";
      break;
    default:
      why = "The numbers cannot be saved: no draw is chosen for them.";
      break;
  }
  return why + std::string(kNothingChanged) + ".";
}

}  // namespace

std::optional<std::string> SaveEntry(shell::AppState& state) {
  const int slot = state.selection.recentSlot;
  data::DrawStore changed = state.store;
  const data::CommitResult result = changed.Commit(slot, data::DrawRecord{state.entrySlots});
  if (result != data::CommitResult::Committed) return Refusal(result);
  // Without a saver the commit changes only the store in memory.
  if (state.historySaver != nullptr) {
    const data::WriteOutcome kept = state.historySaver->Save(changed.History());
    if (!kept.written) {
      return "The draw could not be saved: " + kept.reason + "." + std::string(kNothingChanged) +
             ", so that you can try again.";
    }
  }
  state.store = std::move(changed);
  // Runs after the store is replaced, because the index of the added draw must come from the
  // history that holds it.
  if (slot == data::kOpenSlot) {
    state.selection.recentSlot = data::kRecentCount;
    state.selection.selectedDraw = state.store.DrawIndexOfSlot(data::kRecentCount);
  }
  return std::nullopt;
}

}  // namespace tavimar::dates
