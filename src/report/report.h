#pragma once

#include "data/draw_store.h"
#include "report/draw_shapes.h"
#include "report/number_habits.h"
#include "report/span_counts.h"

namespace tavimar::report {

// Every figure of `--report` for one history.
struct Report {
  int draws = 0;
  AllSpanCounts spans;
  AllNumberHabits numbers;
  DrawShapes shapes;
};

Report ComputeReport(const data::DrawStore& store);

}  // namespace tavimar::report
