/*
 * Runs ReplaceFileAtomically on real files in temporary folders and checks both what it reports
 * and what is left on disk. The options carry a sync flag and a callback that receives each
 * WriteStep: one test uses it to record the order of steps, another to make a chosen step fail.
 * The remaining tests meet real obstacles, such as a folder in the file's place, a read-only file
 * or a planted link. Listing the folder after a write is what reveals a forgotten temporary file
 * or an unwanted backup.
 */
#include "data/atomic_replace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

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
// The two contents differ in length as well as in bytes, so a partly written file or one with an
// old tail equals neither.
const std::vector<std::uint8_t> kNewer = {9, 8, 7, 6, 5, 4, 3, 2, 1};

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
// after; without the syncs (benchmarks) the order is the same.
TEST(ReplaceFileAtomically, SyncsTheNewFileBeforeTheRenameAndTheFolderAfter) {
  const TempFolder folder;
  for (const bool sync : {true, false}) {
    // The list is new for each pass, as the callback only appends to it.
    std::vector<WriteStep> steps;
    const ReplaceOptions options{sync, [&](WriteStep step) {
                                   steps.push_back(step);
                                   return std::error_code();
                                 }};
    ASSERT_TRUE(ReplaceFileAtomically(folder.Path("draws.dat"), kNewer, options).written);
    using enum WriteStep;
    // Without sync just SyncFile and SyncFolder drop out. Rename stays behind Write and Close, so
    // the old name never leads to a file still being filled.
    const std::vector<WriteStep> expected = sync ? std::vector{Create, Write, SyncFile, Name, Close, Rename, SyncFolder}
                                                 : std::vector{Create, Write, Name, Close, Rename};
    EXPECT_EQ(steps, expected);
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
// is the old file itself, with its permissions.
TEST(ReplaceFileAtomically, KeepsThePermissionsAndRefusesAReadOnlyFile) {
  for (const mode_t permissions : {0600, 0640, 0604}) {
    SCOPED_TRACE(permissions);
    const TempFolder folder;
    const std::string path = folder.Path("draws.dat");
    WriteBytes(path, kOlder);
    // Setting the mode with chmod makes it exact, since the umask applies only when a file is
    // created.
    ASSERT_EQ(::chmod(path.c_str(), permissions), 0);
    ASSERT_TRUE(ReplaceFileAtomically(path, kNewer, {}, path + ".bak").written);
    EXPECT_EQ(PermissionsOf(path), permissions);
    EXPECT_EQ(PermissionsOf(path + ".bak"), permissions);
    EXPECT_EQ(ReadBytes(path + ".bak"), kOlder);
  }
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  WriteBytes(path, kOlder);
  // A rename needs write permission on the folder, not on the file it replaces, so the system
  // alone would let this one go. The refusal has to come from a check of the mode, and before the
  // backup is made, as the listing below shows.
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
  // The link targets live in a folder of their own, so any byte written through a link shows up
  // there.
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
                        {"a link as the backup", path + ".bak", target}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(path, kOlder);
    // The pass before leaves a backup under the name the last case needs, and create_symlink fails
    // if the name is taken. Removing a name that does not exist is no error.
    std::filesystem::remove(c.planted);
    std::filesystem::create_symlink(c.leadsTo, c.planted);
    ASSERT_TRUE(ReplaceFileAtomically(path, kNewer, {}, path + ".bak").written);
    EXPECT_FALSE(std::filesystem::is_symlink(path));
    EXPECT_EQ(ReadBytes(path), kNewer);
    EXPECT_EQ(ReadBytes(target), kOlder);
    // The dangling link led to a file named none, and writing through it would have created that
    // file here.
    EXPECT_EQ(elsewhere.Names(), std::set<std::string>{"target"});
    EXPECT_FALSE(std::filesystem::is_symlink(path + ".bak"));
    EXPECT_EQ(ReadBytes(path + ".bak"), kOlder);
  }
  // What a copy that was killed left aside is no one's: it goes. (No process has a number that
  // large.)
  WriteBytes(path + ".new-999999999", {42});
  // Leftovers of the backup's own temporary name are cleared as well as those of the file.
  WriteBytes(path + ".bak.new-999999999", {42});
  EXPECT_TRUE(ReplaceFileAtomically(path, kOlder, {}, path + ".bak").written);
  EXPECT_EQ(ReadBytes(path), kOlder);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"draws.dat", "draws.dat.bak"}));
}

}  // namespace
}  // namespace tavimar::data
