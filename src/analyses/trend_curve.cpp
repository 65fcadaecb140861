/*
 * Works out how much of the draw history a trend graph covers, words its length, and sums the
 * tested number's hits and misses into curve points.
 */
#include "analyses/trend_curve.h"

namespace tavimar::analyses {

TrendSpan TrendSpanOf(int selectedDraw, int selectableDraws) {
  const int span = selectableDraws - selectedDraw;
  // With 872 selectable draws, start 100 gives span 772 and last draw 699; start 800 gives 72 and
  // 871.
  return {span, span > kTrendGraphDraws ? selectedDraw + kTrendGraphDraws - 1 : selectableDraws - 1};
}

std::string DrawCountCaption(int span) {
  if (span > kTrendGraphDraws) span = kTrendGraphDraws;
  if (span == 1) return "1 Draw";
  return std::to_string(span) + "  Draws";
}

std::vector<gdi::Point> TrendCurve(const data::DrawStore& store, int selectedDraw, int selectableDraws,
                                   int testedNumber) {
  constexpr double kStepWithout = 1.1;
  constexpr double kStepWith = -6.6;
  std::vector<gdi::Point> points;
  points.reserve(kTrendGraphDraws);
  int x = kCurveStart.x;
  double y = kCurveStart.y;
  // These bounds must stay in step with TrendSpanOf, whose lastDraw is the last j here.
  for (int j = selectedDraw; j < selectedDraw + kTrendGraphDraws && j < selectableDraws; ++j) {
    ++x;
    y += store.Archive(j).Contains(testedNumber) ? kStepWith : kStepWithout;
    points.push_back({x, static_cast<int>(y)});
  }
  return points;
}

}  // namespace tavimar::analyses
