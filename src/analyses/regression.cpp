/*
 * Fits a least-squares line to a number's 0/1 marks over each span and turns the results into
 * padded text. ComputeRegression marks the draws once and runs RegressSpan over the same marks for
 * each span, since a span differs only in where it starts. Within RegressSpan the order matters:
 * the means need the plain sums, the deviations need the means, and the texts need the finished
 * figures.
 */
#include "analyses/regression.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "analyses/spans.h"

namespace tavimar::analyses {
namespace {

constexpr double kLinePixelsPerUnit = 270.0;
constexpr double kFactorFieldLimit = 10.0;  // a slope this steep would not fit its field
constexpr std::string_view kNoFigure = "--.---";
constexpr std::string_view kNoFactor = " ---.--";

// Rounded to `decimals`, a leading "-" only for a negative value, no leading blanks.
std::string Fixed(double value, int decimals) {
  if (value == 0) value = 0;  // a negative zero is written as zero
  char text[64];
  const int length = std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return std::string(text, static_cast<std::size_t>(length));
}

// Pads on the left and never cuts, so a text wider than its field keeps its full length.
std::string PaddedTo(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

}  // namespace

std::string CorrelationText(std::optional<double> correlation) {
  return PaddedTo(correlation ? Fixed(*correlation, 4) : std::string(kNoFigure), 8);
}

std::string CorrelationPercentText(std::optional<double> correlation) {
  // The square drops the sign: a correlation of -0.1234 gives 0.01522756 * 100, printed as 1.523.
  const std::string figure = correlation ? Fixed(*correlation * *correlation * 100, 3) : std::string(kNoFigure);
  std::string text = "{";
  text += PaddedTo(figure, 6);
  text += "%}";
  return text;
}

std::string RegFactorText(double slope) {
  // The negated test also sends a NaN slope to the dashes, because a comparison with NaN is false.
  if (!(std::fabs(slope) < kFactorFieldLimit)) return std::string(kNoFactor);
  return PaddedTo(Fixed(slope * 1000, 2), 7);
}

std::string FreqText(double share) { return PaddedTo(Fixed(share * 100, 2), 5) + "%"; }

int LineRise(double leftFit, double rightFit) {
  // Truncating the ends apart can differ by a pixel from scaling their difference: ends 0.103 and
  // 0.21 give 56 - 27 = 29, while 0.107 * 270 would give 28.
  return static_cast<int>(std::trunc(rightFit * kLinePixelsPerUnit)) -
         static_cast<int>(std::trunc(leftFit * kLinePixelsPerUnit));
}

DrawnMarks MarkDraws(const data::DrawStore& store, int testedNumber) {
  DrawnMarks marks{};
  for (int i = 1; i <= data::kRecentCount; ++i) {
    for (int k = 1; k <= data::kNumbersPerDraw; ++k) {
      if (store.Recent(i).Number(k) == testedNumber) marks[static_cast<std::size_t>(i)] = 1;
    }
  }
  return marks;
}

// `count` must equal the number of entries from `first` to 208: it divides the sums, while the
// loops over the marks run to the end of the array.
SpanRegression RegressSpan(const DrawnMarks& marks, int first, int count) {
  SpanRegression r;
  r.first = first;
  r.count = count;
  const double n = count;
  const auto mark = [&](int i) { return static_cast<double>(marks[static_cast<std::size_t>(i)]); };

  // Sums in the order of the positions, as reals.
  double sumX = 0;
  for (int x = 1; x <= count; ++x) sumX += x;
  r.meanX = sumX / n;
  double sumY = 0;
  for (int i = first; i <= data::kRecentCount; ++i) sumY += mark(i);
  r.meanY = sumY / n;

  for (int i = first; i <= data::kRecentCount; ++i) {
    // Entry `first` is position 1, so x runs from 1 to count whichever span is fitted.
    const double dx = (i - first + 1) - r.meanX;
    const double dy = mark(i) - r.meanY;
    r.sxy += dx * dy;
    r.sxx += dx * dx;
    r.syy += dy * dy;
  }

  r.slope = r.sxy / r.sxx;
  r.intercept = r.meanY - r.slope * r.meanX;
  r.covariance = r.sxy / n;
  r.sdX = std::sqrt(r.sxx / n);
  r.sdY = std::sqrt(r.syy / n);
  // When all marks are equal, each dy is 0 and so is sdY; skipping the division leaves the
  // correlation empty.
  if (r.sdX != 0 && r.sdY != 0) r.correlation = (r.covariance / r.sdX) / r.sdY;
  r.corText = CorrelationText(r.correlation);
  r.corPercentText = CorrelationPercentText(r.correlation);

  r.leftFit = r.intercept;
  // The line is taken from position 0 to position n, so the difference of the two fits divided by
  // n is the slope again.
  r.rightFit = n * r.slope + r.intercept;
  r.regFactorText = RegFactorText((r.rightFit - r.leftFit) / n);
  r.freqText = FreqText(r.meanY);
  r.lineRise = LineRise(r.leftFit, r.rightFit);
  return r;
}

Regression ComputeRegression(const data::DrawStore& store, int testedNumber) {
  Regression regression;
  regression.drawnMarks = MarkDraws(store, testedNumber);
  for (int p = 1; p <= kRegressionSpans; ++p) {
    regression.spans[static_cast<std::size_t>(p - 1)] = RegressSpan(regression.drawnMarks, SpanStart(p), SpanLength(p));
  }
  return regression;
}

}  // namespace tavimar::analyses
