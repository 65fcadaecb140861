#include "data/store_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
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

// However a save is cut short, the file that the next start-up finds is whole: the old history
// while the rename has not happened, the new one after, with the old one as the backup.
TEST(StoreFile, ASaveInterruptedAtEveryStepLeavesALoadableFile) {
  DrawStore older(BuiltInHistory());
  ASSERT_EQ(older.Commit(209, Numbers(1, 2, 3, 4, 5)), CommitResult::Committed);
  DrawStore newer = older;
  ASSERT_EQ(newer.Commit(209, Numbers(6, 7, 8, 9, 10)), CommitResult::Committed);
  using enum WriteStep;
  for (const WriteStep failing : {Create, Write, SyncFile, Close, Backup, Rename, SyncFolder}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const TempFolder folder;
    const std::string path = folder.Path("draws.dat");
    ASSERT_TRUE(StoreFile(path).Save(older.History()).written);
    StoreFile interrupted(path, {true, [failing](WriteStep step) {
                                   return step == failing ? std::make_error_code(std::errc::io_error)
                                                          : std::error_code();
                                 }});
    const bool written = interrupted.Save(newer.History()).written;
    EXPECT_EQ(written, failing == SyncFolder);

    StoreFile next(path);
    const LoadedHistory loaded = next.Load();
    EXPECT_EQ(loaded.problem, "");
    EXPECT_TRUE(loaded.fromFile);
    EXPECT_EQ(loaded.history.ToBlock(), (written ? newer : older).History().ToBlock());
    if (failing == Rename || failing == SyncFolder) {
      EXPECT_EQ(folder.Names(), (std::set<std::string>{"draws.dat", "draws.dat.bak"}));
      EXPECT_EQ(ReadBytes(path + ".bak"), SavedBytes(older.History()));
    } else {
      EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.dat"});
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
