// Files handed over by copies that start: one question at a time, one file waiting at most.
#include "shell/handed_files.h"

#include <gtest/gtest.h>

#include <map>

namespace tavimar::shell {
namespace {

using Outcome = HandedFiles::Outcome;

TEST(HandedFiles, ManyAtOnceGiveOneQuestionAndOneWaiting) {
  HandedFiles files;
  std::map<Outcome, int> outcomes;
  for (int i = 0; i < 300; ++i) ++outcomes[files.Offer("/d/" + std::to_string(i) + ".csv", true)];
  EXPECT_EQ(outcomes[Outcome::Asked], 1);
  EXPECT_EQ(outcomes[Outcome::Waiting], 1);
  EXPECT_EQ(outcomes[Outcome::Refused], 298);
  // The one kept is the first after the one asked about, and it is asked about once the question
  // before it is answered.
  EXPECT_EQ(files.Next(true), std::nullopt);
  files.Answered();
  EXPECT_EQ(files.Next(true), "/d/1.csv");
  EXPECT_EQ(files.Next(true), std::nullopt);
  EXPECT_EQ(files.Offer("/d/x.csv", true), Outcome::Waiting);
}

// While a screen or dialog is open, the first file waits for the main window, and the next is
// refused; once it is free, the waiting file is asked about.
TEST(HandedFiles, AFileWaitsForTheMainWindowToBeFree) {
  HandedFiles files;
  EXPECT_EQ(files.Offer("/d/a.csv", false), Outcome::Waiting);
  EXPECT_EQ(files.Offer("/d/b.csv", false), Outcome::Refused);
  EXPECT_EQ(files.Offer("/d/c.csv", true), Outcome::Refused);  // the waiting one goes first
  EXPECT_EQ(files.Next(false), std::nullopt);
  EXPECT_TRUE(files.Waiting());
  EXPECT_EQ(files.Next(true), "/d/a.csv");
  EXPECT_TRUE(files.Asking());
  EXPECT_FALSE(files.Waiting());
  EXPECT_EQ(files.Offer("/d/d.csv", true), Outcome::Waiting);
  files.Answered();
  EXPECT_EQ(files.Next(true), "/d/d.csv");
  files.Answered();
  EXPECT_EQ(files.Offer("/d/e.csv", true), Outcome::Asked);
}

}  // namespace
}  // namespace tavimar::shell
