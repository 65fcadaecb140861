#pragma once

#include <array>
#include <optional>
#include <string>

#include "data/draw_store.h"
#include "data/recent_draws.h"

namespace tavimar::analyses {

// DrawnMarks[i] is 1 when the tested number is among the numbers of RecentDraws[i], 0 otherwise;
// entries 1..208, entry 0 unused.
using DrawnMarks = std::array<int, data::kRecentCount + 1>;

// The least-squares line through the marks of one span against the draws' positions in it
// (1 the oldest, Count the newest), with the figures the Regression Analyzer prints.
struct SpanRegression {
  int first = 0;  // RecentDraws entry of the oldest draw of the span
  int count = 0;  // N, the draws of the span
  double meanX = 0;
  double meanY = 0;  // share of the span's draws that hold the number
  double sxy = 0;
  double sxx = 0;
  double syy = 0;
  double slope = 0;
  double intercept = 0;
  double covariance = 0;
  double sdX = 0;
  double sdY = 0;
  std::optional<double> correlation;  // none when the number was drawn in none or all of the draws
  double leftFit = 0;                 // the fitted mark at position 0
  double rightFit = 0;                // the fitted mark at position N
  int lineRise = 0;                   // pixels the chart's line rises from its left end to its right end
  std::string regFactorText;          // " ---.--" when the slope is out of the field
  std::string corText;                // "  --.---" when there is no correlation
  std::string corPercentText;         // "{--.---%}" when there is no correlation
  std::string freqText;
};

inline constexpr int kRegressionSpans = 5;

struct Regression {
  DrawnMarks drawnMarks{};
  std::array<SpanRegression, kRegressionSpans> spans;  // span p (1..5) at p - 1

  const SpanRegression& Span(int p) const { return spans.at(static_cast<std::size_t>(p - 1)); }
};

// The marks of `testedNumber` over RecentDraws 1..208 and the regression of each of the spans
// 1..5, in that order.
Regression ComputeRegression(const data::DrawStore& store, int testedNumber);

DrawnMarks MarkDraws(const data::DrawStore& store, int testedNumber);
// The regression over marks[first .. 208], which holds `count` draws.
SpanRegression RegressSpan(const DrawnMarks& marks, int first, int count);

// The printed figures, padded and decorated for their fields.
std::string CorrelationText(std::optional<double> correlation);         // " -0.1234"
std::string CorrelationPercentText(std::optional<double> correlation);  // "{ 1.523%}", r squared
std::string RegFactorText(double slope);                                // "   3.10" for 0.0031
std::string FreqText(double share);                                     // " 9.62%"

// Each end of the line is scaled to 270 pixels per unit of fitted mark and truncated on its own.
int LineRise(double leftFit, double rightFit);

}  // namespace tavimar::analyses
