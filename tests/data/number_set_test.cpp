// The set by which a draw's numbers are checked to be distinct and from 1 to 35.
#include "data/number_set.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavimar::data {
namespace {

using Insertion = NumberSet::Insertion;

TEST(NumberSet, TakesEachNumberFrom1To35Once) {
  struct Case {
    const char* what;
    std::vector<int> numbers;
    std::vector<Insertion> results;
  };
  const Case cases[] = {
      {"the lowest and the highest", {1, 35}, {Insertion::Added, Insertion::Added}},
      {"a repeat, at once and later",
       {7, 7, 12, 7},
       {Insertion::Added, Insertion::Repeated, Insertion::Added, Insertion::Repeated}},
      {"just outside the range", {0, 36}, {Insertion::OutOfRange, Insertion::OutOfRange}},
      // Far outside too, where a bit of a 64-bit word would not even exist.
      {"far outside the range",
       {-1, 63, 64, 99999},
       {Insertion::OutOfRange, Insertion::OutOfRange, Insertion::OutOfRange, Insertion::OutOfRange}},
      {"a number refused is not taken",
       {36, 5, 0, 5},
       {Insertion::OutOfRange, Insertion::Added, Insertion::OutOfRange, Insertion::Repeated}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NumberSet set;
    std::vector<Insertion> results;
    for (const int n : c.numbers) results.push_back(set.Insert(n));
    EXPECT_EQ(results, c.results);
  }
}

TEST(NumberSet, HoldsWhatWasAddedAndNothingElse) {
  NumberSet set;
  for (const int n : {1, 17, 35, 36, 0}) set.Insert(n);
  for (int n = -2; n <= 70; ++n) EXPECT_EQ(set.Contains(n), n == 1 || n == 17 || n == 35) << n;
}

}  // namespace
}  // namespace tavimar::data
