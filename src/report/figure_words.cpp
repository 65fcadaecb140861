/*
 * Builds the sentences that explain the report's figures. Most are fixed text; HabitWords,
 * ShapeWords and SumWords work figures into theirs. None ends in a line break or a blank, so a
 * caller that joins them adds its own separator. A break inside them stands where a blank would,
 * which lets OnOneLine replace one with the other without running words together.
 */
#include "report/figure_words.h"

#include <algorithm>

#include "report/chi_squared.h"
#include "report/fair_draw.h"
#include "report/figure_text.h"

namespace tavimar::report {

std::string CountWords() {
  return "The count in the last 208, 104, 52, 24 and 12 draws and in all of them, each followed by z: how many\n"
         "standard deviations of a fair draw it lies from the count expected by chance, 5 x draws / 35.";
}

std::string SpanTestWords() {
  return "Pearson's chi-squared over the 35 numbers, 34 degrees of freedom. A draw's five numbers are\n"
         "distinct, so it is scaled by 34/30 before the test.";
}

std::string IndependenceWords() {
  return "Each draw is independent of the ones before it, so past counts do not change the next draw's\n"
         "chances: every number is in the next draw with the same chance, 1 in 7.";
}

std::string OneTestInTwentyWords() {
  // The first line is short because the sentence follows another one on the same line.
  return "Even with fair draws one\n"
         "test in twenty comes out unlikely.";
}

std::string HabitWords() {
  // The expected mean skip is rounded to no decimals and so reads 6, whatever the division leaves
  // in the last digits.
  return "Skips: runs of draws without the number. current: since it was last drawn; longest: the longest\n"
         "run; mean: the mean run between two of its appearances, " +
         Fixed(kExpectedMeanSkip, 0) +
         " by chance. overdue: its rating on the\n"
         "'OVERDUE' Chart (0 to 10). Then the Regression Analyzer's factors over the last 208 to 12 draws.";
}

std::string ShapeWords(int draws) {
  return "Over all " + std::to_string(draws) + " draws, against the chances of a fair draw (hypergeometric).";
}

// Without a full stop, as is LowWords: the caller that makes a sentence of it adds one.
std::string EvenWords() { return "How many of the five numbers are even"; }

std::string LowWords() { return "How many are low (1 to 17) rather than high (18 to 35)"; }

std::string SumWords(const SumFigures& sum) {
  return "The mean lies " + Fixed(sum.meanDeviation, 2) + " standard errors from " + Fixed(sum.fairMean, 0) + ": " +
         Verdict(sum.p);
}

std::string MatchWords() { return "Expected: the draws times the chance of so many matches in a fair draw."; }

std::string OnOneLine(std::string words) {
  std::ranges::replace(words, '\n', ' ');
  return words;
}

}  // namespace tavimar::report
