// The regression of one number's marks over the five spans of the newest draws, and the figures
// printed from it.
#include "analyses/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/built_in_history.h"
#include "support/draw_records.h"
#include "support/store_with_recent.h"

namespace tavimar::analyses {
namespace {

using testing::Numbers;

// Checks the regression from its printed figures back to its sums: first the text formatters and
// the rise of the line on their own, then ComputeRegression over whole stores. Most of the stores
// hold one mark at a known entry, so each mean, sum and fit can be worked out by hand. Spans are
// numbered from 1, the longest first, and each ends at entry 208, the newest draw.
TEST(RegressionTexts, ArePaddedAndDecoratedForTheirFields) {
  struct Case {
    std::string printed;
    std::string expected;
  };
  // The percentage is the square of the correlation, so its sign is lost: -0.4803845 gives 23.077.
  // The factor is the slope times 1000: -9.999 still prints as -9999.00, while 10.0 and -12.5 give
  // dashes. Negative zero prints without a sign.
  const Case cases[] = {
      {CorrelationText(-0.1234), " -0.1234"},
      {CorrelationText(0.48038), "  0.4804"},
      {CorrelationText(1.0), "  1.0000"},
      {CorrelationText(std::nullopt), "  --.---"},
      {CorrelationPercentText(std::sqrt(0.015228)), "{ 1.523%}"},
      {CorrelationPercentText(-0.4803845), "{23.077%}"},
      {CorrelationPercentText(1.0), "{100.000%}"},  // longer than its field; the chart cuts it
      {CorrelationPercentText(std::nullopt), "{--.---%}"},
      {RegFactorText(0.0031), "   3.10"},
      {RegFactorText(-0.0384615), " -38.46"},
      {RegFactorText(0.0), "   0.00"},
      {RegFactorText(-0.0), "   0.00"},
      {RegFactorText(-9.999), "-9999.00"},
      {RegFactorText(10.0), " ---.--"},
      {RegFactorText(-12.5), " ---.--"},
      {FreqText(10.0 / 104), " 9.62%"},
      {FreqText(0.0), " 0.00%"},
      {FreqText(0.25), "25.00%"},
      {FreqText(1.0), "100.00%"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.printed, c.expected);
}

// The rise is the truncated right end minus the truncated left end. For -3.7 and 3.7 that is 3 -
// (-3) = 6, where truncating the difference of 7.4 would give 7.
TEST(LineRise, TruncatesEachEndOnItsOwn) {
  struct Case {
    double leftPixels, rightPixels;  // fitted mark times 270
    int rise;
  };
  const Case cases[] = {
      {27.0, 40.5, 13},  // not trunc(13.5)
      {-3.7, 0.0, 3},    // the left end truncates toward zero, to -3
      {-3.7, 3.7, 6},    // not trunc(7.4)
      {0.0, -40.9, -40}, {0.0, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leftPixels);
    EXPECT_EQ(LineRise(c.leftPixels / 270, c.rightPixels / 270), c.rise);
  }
}

TEST(ComputeRegression, SpansRunFromTheirStartToTheNewestDraw) {
  const data::DrawStore store(data::BuiltInHistory());
  const Regression regression = ComputeRegression(store, 17);
  struct Span {
    int first, count;
    double meanX;
  };
  // A span of n draws starts at entry 209 - n, and its positions run from 1 to n, so their mean is
  // (n + 1) / 2: for 52 draws, entry 157 and 26.5.
  const Span spans[] = {{1, 208, 104.5}, {105, 104, 52.5}, {157, 52, 26.5}, {185, 24, 12.5}, {197, 12, 6.5}};
  for (int p = 1; p <= kRegressionSpans; ++p) {
    SCOPED_TRACE(p);
    const SpanRegression& span = regression.Span(p);
    EXPECT_EQ(span.first, spans[p - 1].first);
    EXPECT_EQ(span.count, spans[p - 1].count);
    EXPECT_EQ(span.meanX, spans[p - 1].meanX);
    int drawn = 0;
    for (int i = span.first; i <= 208; ++i) drawn += store.Recent(i).Contains(17) ? 1 : 0;
    EXPECT_DOUBLE_EQ(span.meanY, static_cast<double>(drawn) / span.count);
  }
  // The marks are indexed by entry from 1, not by position within a span.
  for (int i = 1; i <= 208; ++i) EXPECT_EQ(regression.drawnMarks[i], store.Recent(i).Contains(17) ? 1 : 0) << i;
}

// Every draw holds 1..5, and 35 stands once in the entry given (0: nowhere).
data::DrawStore OnlyOnceDrawn35(int entryWith35) {
  // The entry with 35 holds 31 to 35 in place of 1 to 5. Entries start at 1, so 0 matches none of
  // them.
  return testing::StoreWithRecent(
      [=](int entry) { return entry == entryWith35 ? Numbers(31, 32, 33, 34, 35) : Numbers(1, 2, 3, 4, 5); });
}

TEST(ComputeRegression, FiguresOfTheTwelveDrawSpan) {
  struct Case {
    const char* name;
    int entryWith35;
    std::string corText, corPercentText, regFactorText, freqText;
    int lineRise;
  };
  // In this span entry 197 is position 1 and entry 208 position 12. A mark at 208 gives a right
  // fit of 0.2949, or 79.6 pixels, cut to 79; a mark at 197 gives a left fit of 1/3, or 90 pixels,
  // and a right one of -34.6, cut to -34.
  const Case cases[] = {
      {"never drawn", 0, "  --.---", "{--.---%}", "   0.00", " 0.00%", 0},
      // The left fit, -1/6, comes out a hair above it: -44.99999... pixels truncate to -44.
      {"drawn in the newest draw only", 208, "  0.4804", "{23.077%}", "  38.46", " 8.33%", 79 + 44},
      {"drawn in the oldest draw only", 197, " -0.4804", "{23.077%}", " -38.46", " 8.33%", -34 - 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpanRegression span = ComputeRegression(OnlyOnceDrawn35(c.entryWith35), 35).Span(5);
    EXPECT_EQ(span.corText, c.corText);
    EXPECT_EQ(span.corPercentText, c.corPercentText);
    EXPECT_EQ(span.regFactorText, c.regFactorText);
    EXPECT_EQ(span.freqText, c.freqText);
    EXPECT_EQ(span.lineRise, c.lineRise);
    // With no mark there is no variance to divide by, so the correlation is empty and the slope is
    // neither above nor below zero.
    EXPECT_EQ(span.correlation.has_value(), c.entryWith35 != 0);
    EXPECT_EQ(span.slope > 0, c.entryWith35 == 208);
    EXPECT_EQ(span.slope < 0, c.entryWith35 == 197);
  }
}

TEST(ComputeRegression, EveryFieldOfASpanWithOneMark) {
  const SpanRegression span = ComputeRegression(OnlyOnceDrawn35(208), 35).Span(5);
  EXPECT_EQ(span.meanX, 6.5);
  EXPECT_DOUBLE_EQ(span.meanY, 1.0 / 12);
  EXPECT_DOUBLE_EQ(span.sxy, 5.5);  // only the newest draw, at dx 5.5, differs from the mean
  EXPECT_EQ(span.sxx, 143.0);
  EXPECT_DOUBLE_EQ(span.syy, 11.0 / 12);
  EXPECT_DOUBLE_EQ(span.slope, 5.5 / 143);
  EXPECT_DOUBLE_EQ(span.intercept, -1.0 / 6);
  // Covariance and deviations divide by the 12 draws, not by 11.
  EXPECT_DOUBLE_EQ(span.covariance, 5.5 / 12);
  EXPECT_DOUBLE_EQ(span.sdX, std::sqrt(143.0 / 12));
  EXPECT_DOUBLE_EQ(span.sdY, std::sqrt(11.0 / 144));
  ASSERT_TRUE(span.correlation.has_value());
  EXPECT_DOUBLE_EQ(*span.correlation, 5.5 / std::sqrt(143.0 * 11 / 12));
  // The left fit is taken at x 0, one step before the first draw, so it equals the intercept
  // exactly; the right fit is taken at x 12.
  EXPECT_EQ(span.leftFit, span.intercept);
  EXPECT_DOUBLE_EQ(span.rightFit, 12 * 5.5 / 143 - 1.0 / 6);
}

TEST(ComputeRegression, TheLongSpanCountsPositionsFromTheFirstEntry) {
  const SpanRegression span = ComputeRegression(OnlyOnceDrawn35(208), 35).Span(1);
  EXPECT_DOUBLE_EQ(span.sxy, 208 - 104.5);  // x of entry 208 is 208
  EXPECT_EQ(span.corText, "  0.1198");
  EXPECT_EQ(span.corPercentText, "{ 1.435%}");
  EXPECT_EQ(span.regFactorText, "   0.14");
  EXPECT_EQ(span.freqText, " 0.48%");
  // The fits are about 5.16 pixels at the right and -2.60 at the left, truncated to 5 and -2.
  EXPECT_EQ(span.lineRise, 5 + 2);
}

// Marks that are all 1 have no variance either, just like marks that are all 0: both ends of the
// line lie at the same height and the rise is 0.
TEST(ComputeRegression, ANumberInEveryDrawHasNoCorrelation) {
  const Regression regression = ComputeRegression(OnlyOnceDrawn35(0), 3);
  for (const SpanRegression& span : regression.spans) {
    EXPECT_EQ(span.meanY, 1.0);
    EXPECT_FALSE(span.correlation.has_value());
    EXPECT_EQ(span.corText, "  --.---");
    EXPECT_EQ(span.freqText, "100.00%");
    EXPECT_EQ(span.regFactorText, "   0.00");
    EXPECT_EQ(span.lineRise, 0);
  }
}

}  // namespace
}  // namespace tavimar::analyses
