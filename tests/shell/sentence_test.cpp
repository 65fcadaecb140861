// A message as a box shows it.
#include "shell/sentence.h"

#include <gtest/gtest.h>

#include <utility>

namespace tavimar::shell {
namespace {

TEST(Sentence, StartsWithACapitalAndEndsWithAStop) {
  const std::pair<const char*, const char*> cases[] = {
      {"nothing imported: draws.csv holds no draw", "Nothing imported: draws.csv holds no draw."},
      {"a ticket holds five numbers from 1 to 35; this one holds 4",
       "A ticket holds five numbers from 1 to 35; this one holds 4."},
      // A sentence already, or what starts with no letter, stays as it is but for the stop.
      {"Nothing undone.", "Nothing undone."},
      {"\"x\" is not a number from 1 to 35", "\"x\" is not a number from 1 to 35."},
      {"9 is given twice", "9 is given twice."},
      {"cannot write a.png: \"b...", "Cannot write a.png: \"b..."},
  };
  for (const auto& [message, sentence] : cases) EXPECT_EQ(Sentence(message), sentence) << message;
}

}  // namespace
}  // namespace tavimar::shell
