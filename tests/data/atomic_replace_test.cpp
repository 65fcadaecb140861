#include "data/files/atomic_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <vector>

#include "support/temp_folder.h"

namespace tavimar::data {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const std::vector<std::uint8_t> kOlder = {1, 2, 3, 4, 5};
const std::vector<std::uint8_t> kNewer = {9, 8, 7, 6, 5, 4, 3, 2, 1};
const std::vector<std::uint8_t> kStandIn = {4, 4, 4};  // what a missing file stands for

ReplaceOptions FailingAt(WriteStep failing, int error) {
  // Sync is on, so that the two sync steps take place and can fail too. The lambda holds copies of
  // both arguments because it is called after FailingAt has returned. An empty error_code lets a
  // step go ahead.
  return {true, [=](WriteStep step) {
            return step == failing ? std::error_code(error, std::generic_category()) : std::error_code();
          }};
}

TEST(ReplaceFileAtomically, ReplacesTheFileAndLeavesNothingAside) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  WriteBytes(path, kOlder);
  const WriteOutcome outcome = ReplaceFileAtomically(path, kNewer);
  EXPECT_TRUE(outcome.written);
  EXPECT_EQ(outcome.reason, "");
  EXPECT_EQ(ReadBytes(path), kNewer);
  // No backup path was given, so not even a .bak file may appear.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
}

TEST(ReplaceFileAtomically, MakesTheFileWhereThereIsNone) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  EXPECT_TRUE(ReplaceFileAtomically(path, kNewer).written);
  EXPECT_EQ(ReadBytes(path), kNewer);
}

// The new bytes are on the disk before they take the old file's place, and the rename is synced
// after; without the syncs (benchmarks) the order is the same. With a backup, the old file gets
// the backup's aside name before the rename and the backup's place after it: a second name, or
// a copy where the file system has no second names (or of what stands for a missing file).
TEST(ReplaceFileAtomically, SyncsTheNewFileBeforeTheRenameAndTheFolderAfter) {
  using enum WriteStep;
  struct Case {
    const char* name;
    bool sync;
    bool hadFile;
    bool backup;
    bool noSecondNames;
    std::vector<WriteStep> steps;
  };
  const Case cases[] = {
      {"no backup", true, true, false, false, {Create, Write, SyncFile, Name, Close, Rename, SyncFolder}},
      {"no backup, no syncs", false, true, false, false, {Create, Write, Name, Close, Rename}},
      {"a backup", true, true, true, false, {Create, Write, SyncFile, Name, Close, Link, Rename, Keep, SyncFolder}},
      {"a backup, no syncs", false, true, true, false, {Create, Write, Name, Close, Link, Rename, Keep}},
      {"a backup copied",
       true,
       true,
       true,
       true,
       {Create, Write, SyncFile, Name, Close, Link, Copy, Rename, Keep, SyncFolder}},
      {"a backup of what stands for no file",
       true,
       false,
       true,
       false,
       {Create, Write, SyncFile, Name, Close, Copy, Rename, Keep, SyncFolder}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string path = folder.Path("draws.dat");
    if (c.hadFile) WriteBytes(path, kOlder);
    std::vector<WriteStep> steps;
    const ReplaceOptions options{
        c.sync,
        [&](WriteStep step) {
          steps.push_back(step);
          return step == Link && c.noSecondNames ? std::make_error_code(std::errc::not_supported) : std::error_code();
        },
        kStandIn};
    ASSERT_TRUE(ReplaceFileAtomically(path, kNewer, options, c.backup ? path + ".bak" : "").written);
    EXPECT_EQ(steps, c.steps);
    const std::set<std::string> names =
        c.backup ? std::set<std::string>{"draws.dat", "draws.dat.bak"} : std::set<std::string>{"draws.dat"};
    EXPECT_EQ(folder.Names(), names);
    if (c.backup) {
      EXPECT_EQ(ReadBytes(path + ".bak"), c.hadFile ? kOlder : kStandIn);
    }
  }
}

// A write that fails at any step leaves the old file whole (or, once the rename is done, the new
// one), says why, and leaves nothing aside.
TEST(ReplaceFileAtomically, AWriteInterruptedAtEveryStepLeavesOneWholeFile) {
  struct Case {
    WriteStep step;
    bool written;
    const char* reason;  // after the folder
  };
  // Rename is the turning point. A failure up to and including it reports written as false with a
  // reason, while a failed SyncFolder comes when the new file is already in place and so counts as
  // written, with no reason.
  const Case cases[] = {
      {WriteStep::Create, false, "cannot create a new copy of {}draws.dat: No space left on device"},
      {WriteStep::Write, false, "cannot write the new copy of {}draws.dat: No space left on device"},
      {WriteStep::SyncFile, false, "cannot write the new copy of {}draws.dat: No space left on device"},
      {WriteStep::Name, false, "cannot write the new copy of {}draws.dat: No space left on device"},
      {WriteStep::Close, false, "cannot write the new copy of {}draws.dat: No space left on device"},
      {WriteStep::Rename, false, "cannot replace {}draws.dat: No space left on device"},
      {WriteStep::SyncFolder, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    // Without an older file there is nothing to fall back on, so a failure before the rename must
    // leave the folder empty.
    for (const bool hadFile : {true, false}) {
      const TempFolder folder;
      const std::string path = folder.Path("draws.dat");
      if (hadFile) WriteBytes(path, kOlder);
      const WriteOutcome outcome = ReplaceFileAtomically(path, kNewer, FailingAt(c.step, ENOSPC));
      EXPECT_EQ(outcome.written, c.written);
      std::string reason = c.reason;
      // The folder differs on each run, so its path is filled in here. The SyncFolder case has an
      // empty reason and no placeholder, and calling replace with npos would throw.
      if (const auto at = reason.find("{}"); at != std::string::npos) reason.replace(at, 2, folder.Path(""));
      EXPECT_EQ(outcome.reason, reason);
      if (c.written || hadFile) {
        EXPECT_EQ(ReadBytes(path), c.written ? kNewer : kOlder);
        EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
      } else {
        EXPECT_EQ(folder.Names(), std::set<std::string>{});
      }
    }
  }
}

TEST(ReplaceFileAtomically, SaysWhyTheSystemRefusedAndTouchesNothing) {
  const TempFolder folder;
  const std::string inPlace = folder.Path("draws.dat");
  // A folder under the file's own name lets the new copy be written in full and makes the rename
  // itself fail. The file inside shows that the folder was not emptied, and the listing that the
  // new copy was removed.
  std::filesystem::create_directory(inPlace);
  WriteBytes(folder.Path("draws.dat/kept"), kOlder);
  const WriteOutcome overFolder = ReplaceFileAtomically(inPlace, kNewer);
  EXPECT_FALSE(overFolder.written);
  EXPECT_EQ(overFolder.reason, "cannot replace " + inPlace + ": Is a directory");
  EXPECT_EQ(ReadBytes(folder.Path("draws.dat/kept")), kOlder);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});

  const std::string missing = folder.Path("missing/draws.dat");
  const WriteOutcome noFolder = ReplaceFileAtomically(missing, kNewer);
  EXPECT_FALSE(noFolder.written);
  EXPECT_EQ(noFolder.reason, "cannot create a new copy of " + missing + ": No such file or directory");
}

mode_t PermissionsOf(const std::string& path) {
  struct stat status {};
  // The mask drops the file type and keeps the permission bits. A file that is missing gives 0,
  // which matches none of the modes tested.
  return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The new file has the old one's permissions, a file nobody may write is refused, and the backup
// is the old file itself (or its copy, where the file system has no second names), with its
// permissions.
TEST(ReplaceFileAtomically, KeepsThePermissionsAndRefusesAReadOnlyFile) {
  for (const bool noSecondNames : {false, true}) {
    for (const mode_t permissions : {0600, 0640, 0604}) {
      SCOPED_TRACE(std::to_string(permissions) + (noSecondNames ? ", copied" : ""));
      const TempFolder folder;
      const std::string path = folder.Path("draws.dat");
      WriteBytes(path, kOlder);
      ASSERT_EQ(::chmod(path.c_str(), permissions), 0);
      const ReplaceOptions options{true, [&](WriteStep step) {
                                     return step == WriteStep::Link && noSecondNames
                                                ? std::make_error_code(std::errc::operation_not_permitted)
                                                : std::error_code();
                                   }};
      ASSERT_TRUE(ReplaceFileAtomically(path, kNewer, options, path + ".bak").written);
      EXPECT_EQ(PermissionsOf(path), permissions);
      EXPECT_EQ(PermissionsOf(path + ".bak"), permissions);
      EXPECT_EQ(ReadBytes(path + ".bak"), kOlder);
    }
  }
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  WriteBytes(path, kOlder);
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  const WriteOutcome outcome = ReplaceFileAtomically(path, kNewer, {}, path + ".bak");
  EXPECT_FALSE(outcome.written);
  EXPECT_EQ(outcome.reason, path + " is read-only, and a read-only file is never replaced");
  EXPECT_EQ(ReadBytes(path), kOlder);
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
}

// Whatever stands under the names the write makes (a link planted there, a file left by a
// killed copy) neither receives the bytes nor turns the file into a link.
TEST(ReplaceFileAtomically, FollowsNoLinkAndTakesNoFileItDidNotMake) {
  const TempFolder folder;
  const TempFolder elsewhere;
  const std::string path = folder.Path("draws.dat");
  const std::string target = elsewhere.Path("target");
  WriteBytes(target, kOlder);
  struct Case {
    const char* name;
    std::string planted;
    std::string leadsTo;
  };
  const Case cases[] = {{"a link as the file written aside", AsidePathOf(path), target},
                        {"a dangling link as the file written aside", AsidePathOf(path), elsewhere.Path("none")},
                        {"a link as the backup", path + ".bak", target},
                        {"a link as the backup's aside", AsidePathOf(path + ".bak"), target}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, kOlder);
    std::filesystem::remove(c.planted);
    std::filesystem::create_symlink(c.leadsTo, c.planted);
    ASSERT_TRUE(ReplaceFileAtomically(path, kNewer, {}, path + ".bak").written);
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadBytes(path), kNewer);
    EXPECT_EQ(ReadBytes(target), kOlder);
    EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"target"});
    EXPECT_FALSE(std::filesystem::is_symlink(path + ".bak"));
    EXPECT_EQ(ReadBytes(path + ".bak"), kOlder);
  }
}

// What writers that were killed left aside (no process has a number that large): their new
// files go, and so does a second name or a copy of the file in place, or of what stands for a
// missing one, and a copy they had not finished; a file that a rename replaced becomes the
// backup. A write settles so before anything else, even one that fails then; so may a program
// at start-up. What a process that runs left stays: it may be its write.
TEST(ReplaceFileAtomically, SettlesWhatAKilledWriteLeft) {
  const std::string kGone = ".new-999999999";
  enum class Left { NewFile, SecondName, Copy, StandIn, PartialCopy, Replaced };
  struct Case {
    const char* name;
    bool hadFile;
    Left left;
    std::vector<std::uint8_t> backup;  // after the settling
    std::set<std::string> names;
  };
  const std::set<std::string> both = {"draws.dat", "draws.dat.bak"};
  const Case cases[] = {
      {"the new file of a write", true, Left::NewFile, kOlder, both},
      {"a second name of the file", true, Left::SecondName, kOlder, both},
      {"a copy of the file", true, Left::Copy, kOlder, both},
      {"a copy that was being written", true, Left::PartialCopy, kOlder, both},
      {"the file that a rename replaced", true, Left::Replaced, kNewer, both},
      {"what stands for no file", false, Left::StandIn, kOlder, {"draws.dat.bak"}},
      {"the file that a rename replaced, since gone", false, Left::Replaced, kNewer, {"draws.dat.bak"}},
  };
  for (const bool byAWrite : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (byAWrite ? ", by a write that fails" : ""));
      const TempFolder folder;
      const std::string path = folder.Path("draws.dat");
      const std::string backup = path + ".bak";
      if (c.hadFile) WriteBytes(path, kStandIn);
      WriteBytes(backup, kOlder);
      switch (c.left) {
        case Left::NewFile:
          WriteBytes(path + kGone, kNewer);
          break;
        case Left::SecondName:
          ASSERT_EQ(::link(path.c_str(), (backup + kGone).c_str()), 0);
          break;
        case Left::Copy:
        case Left::StandIn:
          WriteBytes(backup + kGone, kStandIn);
          break;
        case Left::PartialCopy:
          WriteBytes(backup + kGone + kGone, {4});
          break;
        case Left::Replaced:
          WriteBytes(backup + kGone, kNewer);
          break;
      }
      if (byAWrite) {
        const ReplaceOptions failing{true,
                                     [](WriteStep step) {
                                       return step == WriteStep::Create ? std::make_error_code(std::errc::io_error)
                                                                        : std::error_code();
                                     },
                                     kStandIn};
        EXPECT_FALSE(ReplaceFileAtomically(path, kNewer, failing, backup).written);
      } else {
        SettleLeftAsides(path, backup, kStandIn);
      }
      EXPECT_EQ(folder.Names(), c.names);
      EXPECT_EQ(ReadBytes(backup), c.backup);
      if (c.hadFile) {
        EXPECT_EQ(ReadBytes(path), kStandIn);
      }
    }
  }
  // The parent of this test runs.
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  const std::string running = ".new-" + std::to_string(::getppid());
  WriteBytes(path, kOlder);
  WriteBytes(path + running, kNewer);
  WriteBytes(path + ".bak" + running, kNewer);
  SettleLeftAsides(path, path + ".bak");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"draws.dat", "draws.dat" + running, "draws.dat.bak" + running}));
}

}  // namespace
}  // namespace tavimar::data
