// Files handed over by copies that start: one question at a time, one file waiting at most, and
// what the front end does when, step by step.
#include "shell/doors/handed_files.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace tavimar::shell {
namespace {

using Outcome = HandedFiles::Outcome;
using Kind = HandedFiles::Step::Kind;
using Step = HandedFiles::Step;
using Steps = std::vector<Step>;

Step Ask(HandedFiles::Id file) { return {Kind::Ask, file}; }
Step TellWaits(HandedFiles::Id file) { return {Kind::TellWaits, file}; }
Step Answer(HandedFiles::Id file, Outcome outcome) { return {Kind::Answer, file, outcome}; }

TEST(HandedFiles, ManyAtOnceGiveOneQuestionAndOneWaiting) {
  HandedFiles files;
  std::map<Outcome, int> outcomes;
  std::vector<HandedFiles::Id> taken;
  for (int i = 0; i < 300; ++i) {
    const HandedFiles::Offered offered = files.Offer(true);
    ++outcomes[offered.outcome];
    if (offered.outcome != Outcome::Refused) taken.push_back(offered.file);
  }
  EXPECT_EQ(outcomes[Outcome::Asked], 1);
  EXPECT_EQ(outcomes[Outcome::Waiting], 1);
  EXPECT_EQ(outcomes[Outcome::Refused], 298);
  ASSERT_EQ(taken.size(), 2u);
  // The first is asked about once it is read; the one kept is told of over that question, and
  // asked about once the question before it is answered.
  EXPECT_EQ(files.Read(taken[0], true).steps,
            (Steps{Ask(taken[0]), Answer(taken[0], Outcome::Asked), TellWaits(taken[1])}));
  EXPECT_EQ(files.Read(taken[1], false).steps, Steps{Answer(taken[1], Outcome::Waiting)});
  EXPECT_EQ(files.Look(true).steps, Steps{});
  const HandedFiles::Steps answered = files.Answered(true);
  EXPECT_EQ(answered.steps, Steps{Ask(taken[1])});
  EXPECT_FALSE(answered.watch);
  EXPECT_EQ(files.Offer(true).outcome, Outcome::Waiting);
}

// While a screen or dialog is open, the first file waits for the main window, and the next is
// refused; once it is free, the waiting file is asked about.
TEST(HandedFiles, AFileWaitsForTheMainWindowToBeFree) {
  HandedFiles files;
  const HandedFiles::Offered a = files.Offer(false);
  EXPECT_EQ(a.outcome, Outcome::Waiting);
  EXPECT_EQ(a.then.steps, Steps{TellWaits(a.file)});  // at once: there is no question before it
  EXPECT_TRUE(a.then.watch);
  EXPECT_EQ(files.Offer(false).outcome, Outcome::Refused);
  EXPECT_EQ(files.Offer(true).outcome, Outcome::Refused);  // the waiting one goes first
  EXPECT_EQ(files.Read(a.file, false).steps, Steps{Answer(a.file, Outcome::Waiting)});
  const HandedFiles::Steps still = files.Look(false);
  EXPECT_EQ(still.steps, Steps{});
  EXPECT_TRUE(still.watch);
  EXPECT_TRUE(files.Busy());
  EXPECT_EQ(files.Look(true).steps, Steps{Ask(a.file)});  // answered already: it waited
  EXPECT_TRUE(files.Busy());

  const HandedFiles::Offered d = files.Offer(true);
  EXPECT_EQ(d.outcome, Outcome::Waiting);
  EXPECT_EQ(d.then.steps, Steps{TellWaits(d.file)});  // over the question that is up
  EXPECT_EQ(files.Answered(false).steps, Steps{});
  EXPECT_EQ(files.Read(d.file, true).steps, (Steps{Answer(d.file, Outcome::Waiting), Ask(d.file)}));
  EXPECT_EQ(files.Answered(true).steps, Steps{});
  EXPECT_FALSE(files.Busy());
  EXPECT_EQ(files.Offer(true).outcome, Outcome::Asked);
}

// A file taken to be asked about at once, whose main window is taken by a screen while it is
// read, waits after all: it is told so, and the copy that handed it over hears that it waits.
TEST(HandedFiles, AFileWhoseMainWindowIsTakenWhileItIsReadWaits) {
  HandedFiles files;
  const HandedFiles::Offered a = files.Offer(true);
  EXPECT_EQ(a.outcome, Outcome::Asked);
  EXPECT_EQ(a.then.steps, Steps{});
  // A second one waits behind it, and is told of only once the first is asked about.
  const HandedFiles::Offered b = files.Offer(true);
  EXPECT_EQ(b.outcome, Outcome::Waiting);
  EXPECT_EQ(b.then.steps, Steps{});
  EXPECT_EQ(files.Read(a.file, false).steps, (Steps{TellWaits(a.file), Answer(a.file, Outcome::Waiting)}));
  EXPECT_EQ(files.Look(false).steps, Steps{});
  // The one kept behind it is read before the main window is free.
  EXPECT_EQ(files.Read(b.file, false).steps, Steps{Answer(b.file, Outcome::Waiting)});
  EXPECT_EQ(files.Look(true).steps, (Steps{Ask(a.file), TellWaits(b.file)}));
  EXPECT_EQ(files.Answered(true).steps, Steps{Ask(b.file)});
}

// A file that waited and is taken to be asked about before its reading ended is asked about once
// it is read, and its copy hears that it is asked about.
TEST(HandedFiles, AWaitingFileFreedBeforeItIsReadIsAskedAboutOnceItIs) {
  HandedFiles files;
  const HandedFiles::Offered a = files.Offer(false);
  EXPECT_EQ(files.Look(true).steps, Steps{});
  EXPECT_EQ(files.Read(a.file, true).steps, (Steps{Ask(a.file), Answer(a.file, Outcome::Asked)}));
}

}  // namespace
}  // namespace tavimar::shell
