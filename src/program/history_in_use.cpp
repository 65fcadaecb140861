/*
 * Picks the history for a command: the stored one, the built-in one, or none with a message.
 */
#include "program/history_in_use.h"

#include <utility>

#include "data/built_in_history.h"
#include "data/store_file.h"
#include "system/standard_error.h"

namespace tavimar::program {

std::optional<data::DrawHistory> HistoryInUse(const std::string& dataFile,
                                              const std::function<std::string(std::string_view why)>& nothing) {
  data::StoredHistory stored = data::ReadStoreFile(dataFile);
  // Tested first, so that a missing file is no error and prints nothing.
  if (stored.missing) return data::BuiltInHistory();
  if (!stored.history) {
    system::PrintError(nothing("the draw-history file " + dataFile + " cannot be used: " + stored.reason));
  }
  // Empty after the message above.
  return std::move(stored.history);
}

}  // namespace tavimar::program
