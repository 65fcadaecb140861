/*
 * Tallies the numbers of the recent draws that hold the tested number, skipping the other draws.
 */
#include "analyses/conjunction_tally.h"

#include "analyses/spans.h"

namespace tavimar::analyses {

Conjunction TallyConjunction(const data::DrawStore& store, int testedNumber, int span) {
  Conjunction conjunction;
  Tally& tally = conjunction.companions;
  for (int entry = SpanStart(span); entry <= data::kRecentCount; ++entry) {
    const data::DrawRecord& draw = store.Recent(entry);
    if (!draw.Contains(testedNumber)) continue;
    for (const std::uint8_t number : draw.numbers) {
      if (number >= 1 && number <= data::kHighestNumber) ++tally[number];
    }
  }
  // The tested number was counted along with its companions, so its own counter gives the matching
  // draws; read it before it is cleared.
  conjunction.timesDrawn = tally[static_cast<std::size_t>(testedNumber)];
  tally[static_cast<std::size_t>(testedNumber)] = 0;
  return conjunction;
}

}  // namespace tavimar::analyses
