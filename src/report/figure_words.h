#pragma once

#include <string>

#include "report/draw_shapes.h"

namespace tavimar::report {

// The words that say what the report's figures mean: the text report prints them (each '\n' where
// it breaks the line), and the statistics window shows them with its tables (OnOneLine).

// The counts of each span: "The count in the last 208, ... 5 x draws / 35."
std::string CountWords();
// The test of each span: "Pearson's chi-squared over the 35 numbers, ... before the test."
std::string SpanTestWords();
// That a draw is independent of the ones before it.
std::string IndependenceWords();
// "Even with fair draws one test in twenty comes out unlikely."
std::string OneTestInTwentyWords();
// Each number's skips, its rating and its regression factors.
std::string HabitWords();
// "Over all 872 draws, against the chances of a fair draw (hypergeometric)."
std::string ShapeWords(int draws);
// "How many of the five numbers are even", "How many are low (1 to 17) rather than high (18 to 35)".
std::string EvenWords();
std::string LowWords();
// "The mean lies 0.34 standard errors from 90: consistent with a fair draw (p = 0.73)".
std::string SumWords(const SumFigures& sum);
// "Expected: the draws times the chance of so many matches in a fair draw."
std::string MatchWords();

// The words as one line, each line break a blank.
std::string OnOneLine(std::string words);

}  // namespace tavimar::report
