/*
 * Words the messages and the question of an import that replaces the whole history, and puts the
 * new history in use. The text functions work from plain counts and names and touch no state;
 * ApplyImport saves first and swaps the store only when that succeeded.
 */
#include "shell/history_import.h"

#include <utility>

#include "data/draw_csv.h"
#include "data/draw_store.h"

namespace tavimar::shell {
namespace {

std::string Draws(int count) { return data::CountText(count) + (count == 1 ? " draw" : " draws"); }

}  // namespace

std::string ImportedText(int drawCount, int before) {
  const int more = drawCount - before;
  // With 1204 draws after 872 `more` is 332; the other way round it is -332, negated so that the
  // text reads "332 fewer than before".
  const std::string change = more > 0   ? data::CountText(more) + " more than before"
                             : more < 0 ? data::CountText(-more) + " fewer than before"
                                        : "as many as before";
  return "imported " + Draws(drawCount) + " (" + change + ")";
}

std::string NotImportedText(std::string_view why) { return "nothing imported: " + std::string(why); }

std::string RefusedFileText(std::string_view fileName, std::string_view fault) {
  return "nothing imported from " + std::string(fileName) + ": " + std::string(fault);
}

std::string SameHistoryText(std::string_view fileName, int drawCount) {
  return NotImportedText("the " + Draws(drawCount) + " of " + std::string(fileName) +
                         " are the history in use already");
}

std::string ReplaceQuestion(int before, int after, std::string_view fileName, std::string_view backupName) {
  return "Replace the " + Draws(before) + " with the " + Draws(after) + " of " + std::string(fileName) +
         "? The current history is kept as " + std::string(backupName) + ".";
}

std::optional<std::string> ApplyImport(AppState& state, data::DrawHistory replacement) {
  if (state.historySaver != nullptr) {
    const data::WriteOutcome kept = state.historySaver->Save(replacement);
    // The reason goes back before the store is touched, so the screens go on showing the history
    // that was in use.
    if (!kept.written) return kept.reason;
  }
  // The move comes last, as Save still has to read the replacement; after it `replacement` must
  // not be used.
  state.store = data::DrawStore(std::move(replacement));
  return std::nullopt;
}

}  // namespace tavimar::shell
