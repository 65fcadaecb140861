/*
 * Fills the report from one store, in the order its members are declared.
 */
#include "report/report.h"

namespace tavimar::report {

Report ComputeReport(const data::DrawStore& store) {
  return {store.DrawCount(), CountSpans(store), NumberHabitsOf(store), DrawShapesOf(store)};
}

}  // namespace tavimar::report
