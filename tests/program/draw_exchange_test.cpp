// Writing the exchange format out: to standard output, over a file, through a link, to a device.
#include "program/draw_exchange.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "support/temp_folder.h"

namespace tavimar::program {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

// Takes the bytes as they are, so the comparisons below also cover line ends.
std::string ReadText(const std::string& path) {
  const auto bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteText(const std::string& path, const std::string& text) { testing::WriteBytes(path, {text.begin(), text.end()}); }

// unique_ptr does not call its deleter on null, so a failed open reaches the ASSERT_NE checks
// without an fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

TEST(WriteExport, WritesANewFileOrReplacesAnOldOneWhole) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.csv");
  EXPECT_EQ(WriteExport("draw,n1\n", path, stdout), "");
  EXPECT_EQ(ReadText(path), "draw,n1\n");
  EXPECT_EQ(WriteExport("n1,n2,n3,n4,n5\n1,2,3,4,5\n", path, stdout), "");
  EXPECT_EQ(ReadText(path), "n1,n2,n3,n4,n5\n1,2,3,4,5\n");
  // The file written aside must be gone too once the export has succeeded.
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.csv"});
}

// A link stays a link, and the file it leads to gets the text.
TEST(WriteExport, WritesThroughALink) {
  const TempFolder folder;
  WriteText(folder.Path("kept.csv"), "old\n");
  // The target is relative and resolves from the link's own folder, not the working directory.
  std::filesystem::create_symlink("kept.csv", folder.Path("link.csv"));
  EXPECT_EQ(WriteExport("new\n", folder.Path("link.csv"), stdout), "");
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path("link.csv")));
  EXPECT_EQ(ReadText(folder.Path("kept.csv")), "new\n");
}

TEST(WriteExport, AWriteThatFailsSaysWhyAndLeavesTheOldFileWhole) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.csv");
  WriteText(path, "the old export\n");
  // The file written aside cannot be made where a folder of its name stands.
  std::filesystem::create_directory(path + ".new");
  EXPECT_EQ(WriteExport("new\n", path, stdout),
            "cannot write " + path + " (cannot create " + path + ".new: Is a directory)");
  EXPECT_EQ(ReadText(path), "the old export\n");

  // A missing parent folder is not created; the reason names the file aside, the first thing that
  // could not be made.
  EXPECT_EQ(WriteExport("new\n", folder.Path("none/draws.csv"), stdout),
            "cannot write " + folder.Path("none/draws.csv") + " (cannot create " + folder.Path("none/draws.csv") +
                ".new: No such file or directory)");
  // The path now names the folder created above, which is refused in other words than a failed
  // creation.
  EXPECT_EQ(WriteExport("new\n", folder.Path("draws.csv.new"), stdout),
            "cannot write " + folder.Path("draws.csv.new") + ": it is a folder");
}

// A device is written as it is, never replaced by a file.
TEST(WriteExport, WritesIntoADevice) {
  // The word struct is needed because the function stat hides the type of the same name.
  struct stat before {};
  ASSERT_EQ(::stat("/dev/null", &before), 0);
  EXPECT_EQ(WriteExport("draws\n", "/dev/null", stdout), "");
  struct stat after {};
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  // st_rdev identifies the device itself, so another device node put in its place would show here.
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  // /dev/full opens normally and fails on writing, so this reaches the error after the open.
  EXPECT_EQ(WriteExport("draws\n", "/dev/full", stdout), "cannot write /dev/full: No space left on device");
}

TEST(WriteExport, DashIsStandardOutput) {
  const File out(std::tmpfile());
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(WriteExport("n1,n2,n3,n4,n5\n", "-", out.get()), "");
  // C requires repositioning between writing and reading one stream, and the text starts at offset
  // 0.
  std::rewind(out.get());
  // Zeroed, and read for at most 31 bytes, so the text stays terminated; the line is 14 characters
  // and a newline, hence 15.
  char text[32] = {};
  EXPECT_EQ(std::fread(text, 1, sizeof text - 1, out.get()), 15u);
  EXPECT_STREQ(text, "n1,n2,n3,n4,n5\n");

  const File full(std::fopen("/dev/full", "w"));
  ASSERT_NE(full, nullptr);
  // So short a text fits in the stream's buffer, so the error only shows if the export flushes
  // before it returns.
  EXPECT_EQ(WriteExport("n1,n2,n3,n4,n5\n", "-", full.get()),
            "cannot write to standard output: No space left on device");
}

}  // namespace
}  // namespace tavimar::program
