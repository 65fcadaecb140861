#include "data/store_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

#include "data/built_in_history.h"
#include "data/checksum_trailer.h"
#include "data/draw_store.h"
#include "support/draw_records.h"
#include "support/temp_folder.h"

namespace tavimar::data {
namespace {

using testing::Numbers;
using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

std::vector<std::uint8_t> BuiltInBytes() {
  const auto block = BuiltInHistoryBlock();
  return {block.begin(), block.end()};
}

// What a save writes: the block and its checksum trailer.
std::vector<std::uint8_t> SavedBytes(const DrawHistory& history) { return WithTrailer(history.ToBlock()); }

bool IsBuiltIn(const DrawHistory& history) { return std::ranges::equal(history.ToBlock(), BuiltInHistoryBlock()); }

TEST(StoreFile, NoFileMeansTheBuiltInHistory) {
  const TempFolder folder;
  StoreFile file(folder.Path("draws.dat"));
  const LoadedHistory loaded = file.Load();
  EXPECT_TRUE(IsBuiltIn(loaded.history));
  EXPECT_FALSE(loaded.fromFile);
  EXPECT_EQ(loaded.problem, "");
  EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

// A changed past draw and an added one, saved, are what the next start-up finds.
TEST(StoreFile, ASavedHistoryIsLoadedAgain) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  DrawStore store(BuiltInHistory());
  ASSERT_EQ(store.Commit(1, Numbers(1, 2, 3, 4, 5)), CommitResult::Committed);
  ASSERT_EQ(store.Commit(209, Numbers(31, 5, 17, 2, 9)), CommitResult::Committed);
  ASSERT_TRUE(StoreFile(path).Save(store.History()).written);
  EXPECT_EQ(ReadBytes(path), SavedBytes(store.History()));
  EXPECT_EQ(ReadBytes(path).size(), BlockSize(873) + kTrailerBytes);

  StoreFile again(path);
  const LoadedHistory loaded = again.Load();
  EXPECT_EQ(loaded.problem, "");
  EXPECT_TRUE(loaded.fromFile);
  EXPECT_EQ(loaded.history.ToBlock(), store.History().ToBlock());
  const DrawStore reloaded(loaded.history);
  EXPECT_EQ(reloaded.DrawCount(), 873);
  EXPECT_EQ(reloaded.Archive(664), Numbers(1, 2, 3, 4, 5));
  EXPECT_EQ(reloaded.Recent(208), Numbers(31, 5, 17, 2, 9));
}

// What the draw-history file or its backup holds, in the tables below.
enum class Holds { Nothing, Older, Old, New, BuiltIn };

// How a save is cut short: the system fails a step (EIO), or the process is killed as it comes to
// it. On the copy path the file system has no second names for a file (Link fails with EXDEV), so
// the backup is a copy. Restore is taken only when Keep fails: Keep fails there first.
struct Interruption {
  WriteStep step;
  bool kill = false;
  bool copyPath = false;
};

ReplaceOptions Interrupting(const Interruption& interruption) {
  return {true, [interruption](WriteStep step) {
            if (step == interruption.step && interruption.kill) ::raise(SIGKILL);
            if (step == interruption.step || (interruption.step == WriteStep::Restore && step == WriteStep::Keep)) {
              return std::make_error_code(std::errc::io_error);
            }
            if (interruption.copyPath && step == WriteStep::Link)
              return std::make_error_code(std::errc::cross_device_link);
            return std::error_code();
          }};
}

// Saves in a child process that is killed at the step; whether it was (it never came there if not).
bool SaveKilled(const std::string& path, const DrawHistory& history, const Interruption& interruption) {
  const pid_t child = ::fork();
  if (child == 0) {
    StoreFile(path, Interrupting(interruption)).Save(history);
    ::_exit(0);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// After a save cut short at any step, on either path, the file and the backup are both as they
// were, or the new file is in place and the one it replaced is the backup: as the save left them
// (a failure) or as the next start-up settles them (a kill, or a failure of Keep and Restore both,
// which leaves the replaced file under the backup's aside name). The next start-up loads the file;
// an undo offers the backup; nothing else is left in the folder. The first save from the built-in
// history keeps it as the backup where there is none, and leaves a backup that is there alone.
TEST(StoreFile, ASaveCutShortAtAnyStepLeavesTheFileAndTheBackupAsBeforeOrBothReplaced) {
  DrawStore older(BuiltInHistory());
  ASSERT_EQ(older.Commit(209, Numbers(1, 2, 3, 4, 5)), CommitResult::Committed);
  DrawStore old = older;
  ASSERT_EQ(old.Commit(209, Numbers(6, 7, 8, 9, 10)), CommitResult::Committed);
  DrawStore newer = old;
  ASSERT_EQ(newer.Commit(209, Numbers(11, 12, 13, 14, 15)), CommitResult::Committed);
  const auto historyOf = [&](Holds holds) -> std::optional<DrawHistory> {
    switch (holds) {
      case Holds::Older:
        return older.History();
      case Holds::Old:
        return old.History();
      case Holds::New:
        return newer.History();
      case Holds::BuiltIn:
        return BuiltInHistory();
      case Holds::Nothing:
        break;
    }
    return std::nullopt;
  };

  struct Row {
    WriteStep step;
    bool onLinkPath, onCopyPath;  // the step is taken there
    bool written;                 // a failure there: the new file is in place all the same
    Holds file, backup;           // a failure there, after the next start-up
    Holds fileAfterKill, backupAfterKill;
    const char* reason;  // a failure there that is not written: its start
  };
  struct Case {
    const char* name;
    Holds file, backup;  // before the save
    std::vector<Row> rows;
  };
  using enum WriteStep;
  using enum Holds;
  const Case cases[] = {
      {"a file and a backup",
       Old,
       Older,
       {
           {Create, true, true, false, Old, Older, Old, Older, "cannot create a new copy of "},
           {Write, true, true, false, Old, Older, Old, Older, "cannot write the new copy of "},
           {SyncFile, true, true, false, Old, Older, Old, Older, "cannot write the new copy of "},
           {Name, true, true, false, Old, Older, Old, Older, "cannot write the new copy of "},
           {Close, true, true, false, Old, Older, Old, Older, "cannot write the new copy of "},
           {Link, true, false, false, Old, Older, Old, Older, "cannot keep the old file as "},
           {Copy, false, true, false, Old, Older, Old, Older, "cannot keep the old file as "},
           {Rename, true, true, false, Old, Older, Old, Older, "cannot replace "},
           {Keep, true, true, false, Old, Older, New, Old, "cannot keep the old file as "},
           {Restore, true, true, true, New, Old, New, Old, ""},
           {SyncFolder, true, true, true, New, Old, New, Old, ""},
       }},
      {"the built-in history and no backup",
       Nothing,
       Nothing,
       {
           {Create, true, true, false, Nothing, Nothing, Nothing, Nothing, "cannot create a new copy of "},
           {Close, true, true, false, Nothing, Nothing, Nothing, Nothing, "cannot write the new copy of "},
           {Copy, true, true, false, Nothing, Nothing, Nothing, Nothing, "cannot keep the old file as "},
           {Rename, true, true, false, Nothing, Nothing, Nothing, Nothing, "cannot replace "},
           {Keep, true, true, false, Nothing, Nothing, New, BuiltIn, "cannot keep the old file as "},
           {Restore, true, true, true, New, BuiltIn, New, BuiltIn, ""},
           {SyncFolder, true, true, true, New, BuiltIn, New, BuiltIn, ""},
       }},
      {"the built-in history and a backup",
       Nothing,
       Older,
       {
           {Create, true, true, false, Nothing, Older, Nothing, Older, "cannot create a new copy of "},
           {Close, true, true, false, Nothing, Older, Nothing, Older, "cannot write the new copy of "},
           {Rename, true, true, false, Nothing, Older, Nothing, Older, "cannot replace "},
           {SyncFolder, true, true, true, New, Older, New, Older, ""},
       }},
  };
  for (const Case& c : cases) {
    for (const Row& row : c.rows) {
      for (const bool copyPath : {false, true}) {
        if (!(copyPath ? row.onCopyPath : row.onLinkPath)) continue;
        for (const bool kill : {false, true}) {
          SCOPED_TRACE(std::string(c.name) + ", step " + std::to_string(static_cast<int>(row.step)) +
                       (copyPath ? ", copy path" : ", link path") + (kill ? ", killed" : ", failed"));
          const TempFolder folder;
          const std::string path = folder.Path("draws.dat");
          const std::string backup = BackupPathOf(path);
          if (const auto history = historyOf(c.file)) WriteBytes(path, SavedBytes(*history));
          if (const auto history = historyOf(c.backup)) WriteBytes(backup, SavedBytes(*history));
          const std::set<std::string> before = folder.Names();
          const Interruption interruption{row.step, kill, copyPath};
          if (kill) {
            ASSERT_TRUE(SaveKilled(path, newer.History(), interruption));
          } else {
            const WriteOutcome saved = StoreFile(path, Interrupting(interruption)).Save(newer.History());
            EXPECT_EQ(saved.written, row.written);
            if (!row.written) {
              EXPECT_TRUE(saved.reason.starts_with(row.reason + path)) << saved.reason;
              EXPECT_TRUE(saved.reason.ends_with(": Input/output error")) << saved.reason;
              EXPECT_EQ(folder.Names(), before);
            }
            EXPECT_EQ(saved.notice.empty(), row.step != Restore) << saved.notice;
          }
          const Holds file = kill ? row.fileAfterKill : row.file;
          const Holds kept = kill ? row.backupAfterKill : row.backup;
          StoreFile next(path);
          const LoadedHistory loaded = next.Load();
          EXPECT_EQ(loaded.problem, "");
          EXPECT_EQ(loaded.fromFile, file != Nothing);
          EXPECT_EQ(loaded.history.ToBlock(), historyOf(file).value_or(BuiltInHistory()).ToBlock());
          // What an undo offers.
          const StoredHistory undo = ReadStoreFile(backup);
          EXPECT_EQ(undo.missing, kept == Nothing);
          if (kept != Nothing) {
            ASSERT_TRUE(undo.history);
            EXPECT_EQ(undo.history->ToBlock(), historyOf(kept)->ToBlock());
          }
          std::set<std::string> names;
          if (file != Nothing) names.insert("draws.dat");
          if (kept != Nothing) names.insert("draws.dat.bak");
          EXPECT_EQ(folder.Names(), names);
        }
      }
    }
  }
}

// Each save keeps the file it replaces, one generation, so that the last change can be undone by
// renaming draws.dat.bak back.
TEST(StoreFile, EachSaveKeepsTheFileItReplacesAsTheBackup) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  DrawStore store(BuiltInHistory());
  std::vector<std::vector<std::uint8_t>> saved;
  for (const int first : {1, 2, 3}) {
    ASSERT_EQ(store.Commit(209, Numbers(first, 10, 20, 30, 35)), CommitResult::Committed);
    ASSERT_TRUE(StoreFile(path).Save(store.History()).written);
    saved.push_back(SavedBytes(store.History()));
  }
  EXPECT_EQ(ReadBytes(path), saved[2]);
  EXPECT_EQ(ReadBytes(path + ".bak"), saved[1]);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"draws.dat", "draws.dat.bak"}));
}

// A file without the checksum trailer, as saved before it existed, is still a sound history; the
// next save adds the trailer.
TEST(StoreFile, AFileWithoutTheChecksumLoadsAndGetsOneAtTheNextSave) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  WriteBytes(path, BuiltInBytes());
  StoreFile file(path);
  const LoadedHistory loaded = file.Load();
  EXPECT_EQ(loaded.problem, "");
  EXPECT_TRUE(loaded.fromFile);
  EXPECT_TRUE(IsBuiltIn(loaded.history));
  ASSERT_TRUE(file.Save(loaded.history).written);
  EXPECT_EQ(ReadBytes(path), SavedBytes(loaded.history));
  EXPECT_EQ(ReadBytes(path + ".bak"), BuiltInBytes());
}

// A file that fails the check is kept aside, byte for byte, and never used; the program says
// what was wrong and where the file is, and goes on with the built-in draws, which a save then
// writes in a new file.
TEST(StoreFile, ADamagedFileIsSetAsideAndTheBuiltInHistoryUsed) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  };
  std::vector<std::uint8_t> shorter = BuiltInBytes();
  shorter.pop_back();
  std::vector<std::uint8_t> longer = BuiltInBytes();
  longer.push_back(7);
  std::vector<std::uint8_t> badNumber = BuiltInBytes();
  badNumber[kArchiveOffset + 5 * 300 + 2] = 36;
  std::vector<std::uint8_t> repeated = BuiltInBytes();
  repeated[kArchiveOffset + 1] = repeated[kArchiveOffset];  // 7 7 17 22 34
  std::vector<std::uint8_t> ring = BuiltInBytes();
  ring[5 * 40] = ring[5 * 40] == 1 ? 2 : 1;  // the newest draw's first number in the ring
  std::vector<std::uint8_t> newest = BuiltInBytes();
  newest[0] = 0;
  // Draw 101 (2 12 24 25 26) becomes 3 12 24 25 26: still a draw, but not the one saved.
  std::vector<std::uint8_t> flipped = SavedBytes(BuiltInHistory());
  ASSERT_EQ(flipped[kArchiveOffset + 5 * 100], 2);
  flipped[kArchiveOffset + 5 * 100] ^= 1;
  const Case cases[] = {
      {"short", shorter, "it is 5405 bytes long, but its 872 draws take 5406 bytes"},
      {"long", longer, "it is 5407 bytes long, but its 872 draws take 5406 bytes"},
      {"a bad number", badNumber, "draw 301 of 872 does not hold five distinct numbers from 1 to 35"},
      {"a repeated number", repeated, "draw 1 of 872 does not hold five distinct numbers from 1 to 35"},
      {"a ring that disagrees", ring, "ring position 40 does not hold the numbers of draw 872 of 872"},
      {"no newest position", newest, "its newest draw is at ring position 0, not one of 1 to 208"},
      {"empty", {}, "it is 0 bytes long, too short for the header and ring of a draw history (1046 bytes)"},
      {"a flipped bit", flipped,
       "its checksum does not match its content, so it has been changed or damaged since it was saved"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string path = folder.Path("draws.dat");
    WriteBytes(path, c.bytes);
    StoreFile file(path);
    const LoadedHistory loaded = file.Load();
    EXPECT_TRUE(IsBuiltIn(loaded.history));
    EXPECT_FALSE(loaded.fromFile);
    EXPECT_EQ(loaded.problem, "The draw-history file " + path + " cannot be used: " + c.reason +
                                  ". It has been renamed to " + path +
                                  ".damaged. The program goes on with its built-in draws.");
    EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat.damaged"});
    EXPECT_EQ(ReadBytes(path + ".damaged"), c.bytes);

    ASSERT_TRUE(file.Save(loaded.history).written);
    EXPECT_EQ(ReadBytes(path), SavedBytes(loaded.history));
    EXPECT_EQ(ReadBytes(path + ".damaged"), c.bytes);
  }
}

// Only a regular file is ever set aside or replaced: a folder or a pipe in the file's place stays
// as it is (a pipe with no writer is not waited on), and no save replaces it.
TEST(StoreFile, AnythingButARegularFileIsLeftAlone) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
  };
  const Case cases[] = {
      {"folder", [](const std::string& path) { std::filesystem::create_directory(path); },
       "it is a folder, not a file"},
      {"pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "it is not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const std::string path = folder.Path("draws.dat");
    c.make(path);
    StoreFile file(path);
    const LoadedHistory loaded = file.Load();
    EXPECT_TRUE(IsBuiltIn(loaded.history));
    EXPECT_EQ(loaded.problem, "The draw-history file " + path + " cannot be used: " + c.reason +
                                  ". It is not a file the program can keep aside, so it is left as it is, and no "
                                  "draw is saved in it. The program goes on with its built-in draws.");
    EXPECT_FALSE(file.Save(loaded.history).written);
    EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
  }
}

// A copy that may not write leaves even a damaged file where it is, and refuses every save with
// the reason it was given.
TEST(StoreFile, AReadOnlyStoreChangesNothing) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  WriteBytes(path, {1, 2, 3});
  StoreFile file(path);
  file.MakeReadOnly("another copy holds the file");
  const LoadedHistory loaded = file.Load();
  EXPECT_TRUE(IsBuiltIn(loaded.history));
  EXPECT_EQ(loaded.problem, "The draw-history file " + path +
                                " cannot be used: it is 3 bytes long, too short for the header and ring of a draw "
                                "history (1046 bytes). This copy of the program may not change it, so it is left as "
                                "it is, and no draw is saved in it. The program goes on with its built-in draws.");
  const WriteOutcome saved = file.Save(loaded.history);
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.reason, "another copy holds the file");
  EXPECT_EQ(ReadBytes(path), (std::vector<std::uint8_t>{1, 2, 3}));
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
}

TEST(StoreFile, ASecondDamagedFileDoesNotReplaceTheFirst) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  const std::vector<std::vector<std::uint8_t>> damaged = {{1}, {2, 2}, {3, 3, 3}};
  for (const auto& bytes : damaged) {
    WriteBytes(path, bytes);
    StoreFile file(path);
    EXPECT_NE(file.Load().problem, "");
  }
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"draws.dat.damaged", "draws.dat.damaged.2", "draws.dat.damaged.3"}));
  EXPECT_EQ(ReadBytes(path + ".damaged"), damaged[0]);
  EXPECT_EQ(ReadBytes(path + ".damaged.2"), damaged[1]);
  EXPECT_EQ(ReadBytes(path + ".damaged.3"), damaged[2]);
}

// When not even a name to keep it under is free, the damaged file stays where it is, and no save
// replaces it.
TEST(StoreFile, ADamagedFileThatCannotBeSetAsideIsNeverReplaced) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.dat");
  for (int attempt = 1; attempt <= 1000; ++attempt) WriteBytes(DamagedPathOf(path, attempt), {});
  const std::vector<std::uint8_t> damaged = {4, 5, 6};
  WriteBytes(path, damaged);
  StoreFile file(path);
  const LoadedHistory loaded = file.Load();
  EXPECT_TRUE(IsBuiltIn(loaded.history));
  EXPECT_EQ(loaded.problem, "The draw-history file " + path +
                                " cannot be used: it is 3 bytes long, too short for the header and ring of a draw "
                                "history (1046 bytes). It cannot be renamed aside (every name for it is taken), so "
                                "it is left as it is, and no draw is saved in it. The program goes on with its "
                                "built-in draws.");
  const WriteOutcome saved = file.Save(loaded.history);
  EXPECT_FALSE(saved.written);
  EXPECT_EQ(saved.reason, "the draw-history file " + path + " could not be used at start-up and is left as it is");
  EXPECT_EQ(ReadBytes(path), damaged);
}

}  // namespace
}  // namespace tavimar::data
