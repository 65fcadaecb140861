/*
 * Counts the numbers of archive draws 0 to lastDraw; a negative lastDraw leaves every counter at
 * zero.
 */
#include "analyses/archive_tally.h"

namespace tavimar::analyses {

Tally ArchiveTally(const data::DrawStore& store, int lastDraw) {
  Tally tally{};
  for (int j = 0; j <= lastDraw; ++j) {
    for (const std::uint8_t n : store.Archive(j).numbers) ++tally[n];
  }
  return tally;
}

}  // namespace tavimar::analyses
