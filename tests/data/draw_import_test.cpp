// Files of draws as other programs write them, read from disk and checked against the history in
// use: a whole history replaces it, a file of newer draws goes on from it.
#include "data/csv/draw_import.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/built_in_history.h"
#include "support/csv_files.h"
#include "support/history_blocks.h"
#include "support/temp_folder.h"

namespace tavimar::data {
namespace {

using testing::BuiltInAndNewerDraws;
using testing::CsvFilePath;
using testing::Decoded;
using testing::DrawsOf;
using testing::kNewerDraws;

// "6 16 18 22 29"
std::string Numbers(const DrawRecord& record, const std::string& between = " ") {
  std::string text;
  for (const std::uint8_t n : record.numbers) text += (text.empty() ? "" : between) + std::to_string(n);
  return text;
}

ImportCheck CheckFile(const DrawHistory& current, const std::string& name) {
  ImportFile read = ReadImportFile(CsvFilePath(name));
  EXPECT_EQ(read.error, "") << name;
  return CheckImport(current, std::move(read.parsed));
}

TEST(CheckImport, AddsTheNewerDrawsOfFilesFromOtherPrograms) {
  const DrawHistory builtIn = BuiltInHistory();
  struct Case {
    const char* file;
    int fileDraws;
  };
  const Case cases[] = {
      {"gnumeric-newest-20.csv", 20}, {"gnumeric-semicolons.csv", 20}, {"gnumeric-tabs.tsv", 20},
      {"libreoffice-de.csv", 20},     {"libreoffice-en-us.csv", 20},   {"libreoffice-en-gb.csv", 20},
      {"pandas-to-csv.csv", 20},      {"trailing-separators.csv", 20}, {"results-page-newest-first.csv", 20},
      {"overlap-agrees.csv", 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ImportCheck check = CheckFile(builtIn, c.file);
    ASSERT_EQ(check.error, "");
    EXPECT_TRUE(check.adds);
    EXPECT_FALSE(check.same);
    EXPECT_FALSE(check.datedByCalendar);
    EXPECT_EQ(check.fileDraws, c.fileDraws);
    // The history's draws as they were (the overlapping file has their numbers in another
    // order), then the new ones.
    EXPECT_EQ(DrawsOf(*check.replacement), BuiltInAndNewerDraws());
  }
}

TEST(CheckImport, AWholeHistoryFromASpreadsheetReplacesTheHistory) {
  const ImportCheck check = CheckFile(Decoded(testing::SyntheticBlock(1000)), "gnumeric-whole-history.csv");
  ASSERT_EQ(check.error, "");
  EXPECT_FALSE(check.adds);
  EXPECT_FALSE(check.same);
  EXPECT_EQ(check.fileDraws, 892);
  EXPECT_EQ(DrawsOf(*check.replacement), BuiltInAndNewerDraws());
}

// Nothing is added unless the file agrees with every draw it shares with the history and leaves
// no draw out.
TEST(CheckImport, RefusesAFileThatDisagreesOrLeavesAGap) {
  const DrawHistory builtIn = BuiltInHistory();
  struct Case {
    const char* file;
    const char* error;
  };
  const Case cases[] = {{"overlap-disagrees.csv", testing::kDisagreesFault}, {"gap.csv", testing::kGapFault}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const ImportCheck check = CheckFile(builtIn, c.file);
    EXPECT_EQ(check.error, c.error);
    EXPECT_FALSE(check.replacement);
  }
}

TEST(CheckImport, GoesOnFromAnyHistory) {
  const DrawHistory builtIn = BuiltInHistory();
  const DrawHistory longer = Decoded(testing::SyntheticBlock(1000));
  const std::string newer = testing::CsvFileText("gnumeric-newest-20.csv");
  struct Case {
    const char* name;
    const DrawHistory& current;
    std::string text;
    std::string error;
    int after;  // the draws then, or none (0) when refused
    bool same;
  };
  const Case cases[] = {
      {"the newest draws, once more", builtIn, "draw,n1,n2,n3,n4,n5\n870,1,20,21,30,32\n871,6,16,18,22,29\n", "", 872,
       true},
      {"the numbers in another order", builtIn, "draw,n1,n2,n3,n4,n5\n871,29,22,18,16,6\n", "", 872, true},
      {"one draw more", builtIn, "draw,n1,n2,n3,n4,n5\n871,6,16,18,22,29\n872,1,2,3,4,5\n", "", 873, false},
      {"one draw missing", builtIn, "draw,n1,n2,n3,n4,n5\n873,1,2,3,4,5\n",
       "line 2: the history in use ends with draw 871 (Friday August 1, 1997), and this file starts with draw 873 "
       "(Tuesday August 5, 1997): draw 872 (Monday August 4, 1997) is missing (column 1)",
       0, false},
      {"draws the longer history holds", longer, newer,
       "line 2: the history in use holds draw 872 (Monday August 4, 1997) as " + Numbers(longer.Archive(872)) +
           ", but this file as 5 9 15 16 25 (column 4)",
       0, false},
      {"a shorter history", Decoded(testing::SyntheticBlock(300)), newer,
       "line 2: the history in use ends with draw 299 (Tuesday August 16, 1994), and this file starts with draw 872 "
       "(Monday August 4, 1997): draws 300 (Friday August 19, 1994) to 871 (Friday August 1, 1997) are missing "
       "(column 1)",
       0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ImportCheck check = CheckImport(c.current, ParseDrawCsv(c.text));
    EXPECT_EQ(check.error, c.error);
    EXPECT_EQ(check.replacement ? check.replacement->DrawCount() : 0, c.after);
    EXPECT_EQ(check.same, c.same);
    if (check.replacement) {
      EXPECT_TRUE(check.adds);
      // What the history holds stays as it is stored.
      for (int j = 0; j < c.current.DrawCount(); ++j) ASSERT_EQ(check.replacement->Archive(j), c.current.Archive(j));
    }
  }
}

// Neither draw numbers nor dates: the file is the whole history from draw 0, and says so.
TEST(CheckImport, AFileOfNumbersAloneIsTheHistoryFromTheFirstDraw) {
  std::string text;
  for (const DrawRecord& record : BuiltInAndNewerDraws()) text += Numbers(record, ",") + "\n";
  const ImportCheck check = CheckImport(BuiltInHistory(), ParseDrawCsv(text));
  ASSERT_EQ(check.error, "");
  EXPECT_TRUE(check.datedByCalendar);
  EXPECT_FALSE(check.adds);
  EXPECT_EQ(DrawsOf(*check.replacement), BuiltInAndNewerDraws());
}

TEST(ReadImportFile, SaysWhyAFileCannotBeRead) {
  EXPECT_EQ(ReadImportFile(CsvFilePath("none.csv")).error,
            "cannot open " + CsvFilePath("none.csv") + ": No such file or directory");
}

// A file handed over by another copy is taken as a dropped one: only a regular file, so that a
// pipe (with a program writing into it slowly, or none) or a device holds nothing up.
TEST(ReadHandedFile, TakesOnlyARegularFileAndBoundsItsReading) {
  const testing::TempFolder folder;
  const std::string csv = CsvFilePath("gnumeric-whole-history.csv");
  ASSERT_TRUE(std::filesystem::exists(csv));
  const ImportFile regular = ReadHandedFile(csv, std::chrono::seconds(5));
  EXPECT_EQ(regular.error, "");
  EXPECT_EQ(regular.parsed.draws.size(), ReadImportFile(csv).parsed.draws.size());

  const std::string pipe = folder.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  std::atomic<bool> stop = false;
  const std::string writing = folder.Path("writing");
  ASSERT_EQ(::mkfifo(writing.c_str(), 0600), 0);
  // A program that writes a line now and then, and has the pipe open all the while.
  std::thread writer([&] {
    const int fd = ::open(writing.c_str(), O_RDWR | O_CLOEXEC);
    while (!stop) {
      [[maybe_unused]] const ssize_t written = ::write(fd, "draw,n1,n2,n3,n4,n5\n", 20);
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ::close(fd);
  });
  for (const std::string& path : {pipe, writing, std::string("/dev/zero"), folder.Path("")}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(ReadHandedFile(path, std::chrono::seconds(5)).error, path + " is not a regular file");
  }
  stop = true;
  writer.join();
  EXPECT_EQ(ReadHandedFile(folder.Path("none.csv"), std::chrono::seconds(5)).error,
            "cannot open " + folder.Path("none.csv") + ": No such file or directory");
  // A file whose reading takes longer than it may is given up.
  EXPECT_EQ(ReadHandedFile(csv, std::chrono::seconds(0)).error,
            "cannot read " + csv + ": it did not come whole in 0 seconds");
}

}  // namespace
}  // namespace tavimar::data
