#pragma once

#include "analyses/tally.h"
#include "data/draw_store.h"

namespace tavimar::analyses {

// How often each other number was drawn together with the tested number over a span.
struct Conjunction {
  Tally companions{};  // counter n: the draws of the span holding both; the tested number's is 0
  int timesDrawn = 0;  // the draws of the span holding the tested number
};

// Over RecentDraws[SpanStart(span) .. 208], span 1..5.
Conjunction TallyConjunction(const data::DrawStore& store, int testedNumber, int span);

}  // namespace tavimar::analyses
