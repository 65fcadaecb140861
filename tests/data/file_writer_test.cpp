// Writing a whole file: to standard output, over a file, through a link, to a device.
#include "data/files/file_writer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace tavimar::data {
namespace {

using testing::ReadBytes;
using testing::TempFolder;

std::string ReadText(const std::string& path) {
  const auto bytes = ReadBytes(path);
  return {bytes.begin(), bytes.end()};
}

void WriteText(const std::string& path, const std::string& text) {
  testing::WriteBytes(path, {text.begin(), text.end()});
}

// What the writer tells the user when `text` does not get to `destination`; empty when it does.
std::string Failure(const std::string& destination, const std::string& text) {
  const WriteOutcome outcome = WriteWholeFile(destination, text);
  return outcome.written ? std::string() : WriteFailureText(destination, outcome);
}

TEST(WriteWholeFile, WritesANewFileOrReplacesAnOldOneWhole) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.csv");
  EXPECT_EQ(Failure(path, "draw,n1\n"), "");
  EXPECT_EQ(ReadText(path), "draw,n1\n");
  EXPECT_EQ(Failure(path, "n1,n2,n3,n4,n5\n1,2,3,4,5\n"), "");
  EXPECT_EQ(ReadText(path), "n1,n2,n3,n4,n5\n1,2,3,4,5\n");
  EXPECT_EQ(folder.Names(), std::set<std::string>{"draws.csv"});
}

// A link stays a link, and the file it leads to gets the text: one that is there, or one that is
// made where a link that leads to no file yet points. Links that lead nowhere a file can be are
// refused, and left as they are.
TEST(WriteWholeFile, WritesThroughLinksAndNeverReplacesOne) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // name, target
    std::string written;                                     // the file that gets the text, or none
    std::string failure;                                     // the cause, where the write is refused
  };
  const Case cases[] = {
      {"a link to a file", {{"link.csv", "kept.csv"}}, "kept.csv", ""},
      {"a link to no file yet", {{"link.csv", "new.csv"}}, "new.csv", ""},
      {"a chain of links to no file yet",
       {{"link.csv", "second"}, {"second", "sub/third"}, {"sub/third", "../new.csv"}},
       "new.csv",
       ""},
      {"a link to a folder that is not there",
       {{"link.csv", "none/new.csv"}},
       "",
       "it is a symbolic link that leads to FOLDER/none/new.csv, in a folder that is not there"},
      {"a link to itself",
       {{"link.csv", "link.csv"}},
       "",
       "it is a symbolic link that leads round in a loop, to no file"},
      {"a loop of two links",
       {{"link.csv", "other"}, {"other", "link.csv"}},
       "",
       "it is a symbolic link that leads round in a loop, to no file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    std::filesystem::create_directory(folder.Path("sub"));
    WriteText(folder.Path("kept.csv"), "old\n");
    for (const auto& [name, target] : c.links) std::filesystem::create_symlink(target, folder.Path(name));
    std::string failure = c.failure;
    if (const std::size_t at = failure.find("FOLDER/"); at != std::string::npos)
      failure.replace(at, 7, folder.Path(""));
    EXPECT_EQ(Failure(folder.Path("link.csv"), "new\n"),
              failure.empty() ? "" : "cannot write " + folder.Path("link.csv") + ": " + failure);
    for (const auto& [name, target] : c.links) {
      EXPECT_TRUE(std::filesystem::is_symlink(folder.Path(name))) << name;
      EXPECT_EQ(std::filesystem::read_symlink(folder.Path(name)), target) << name;
    }
    if (!c.written.empty()) {
      EXPECT_EQ(ReadText(folder.Path(c.written)), "new\n");
    }
    if (c.written != "kept.csv") {
      EXPECT_EQ(ReadText(folder.Path("kept.csv")), "old\n");
    }
    std::set<std::string> names{"kept.csv", "sub"};
    for (const auto& link : c.links) names.insert(link.first.substr(0, link.first.find('/')));
    if (!c.written.empty()) names.insert(c.written);
    EXPECT_EQ(folder.Names(), names);  // nothing left aside
  }
}

// A write lands on a file by any of its names, through links and linked folders, and on the
// place where a file that is not there yet would be made.
TEST(WriteLandsOn, AnyNameOfTheFileOrOfItsPlace) {
  const TempFolder folder;
  const std::string base = std::filesystem::canonical(folder.Path(".")).string();
  std::filesystem::create_directory(base + "/real");
  WriteText(base + "/real/draws.dat", "draws\n");
  WriteText(base + "/real/other.dat", "other\n");
  std::filesystem::create_hard_link(base + "/real/draws.dat", base + "/second-name.dat");
  std::filesystem::create_directory_symlink("real", base + "/linked");
  std::filesystem::create_symlink("real/draws.dat", base + "/link.dat");
  std::filesystem::create_symlink("real/new.dat", base + "/link-to-new.dat");
  struct Case {
    std::string destination, file;
    bool lands;
  };
  const std::vector<Case> cases = {
      {base + "/real/draws.dat", base + "/real/draws.dat", true},
      {base + "/linked/draws.dat", base + "/real/draws.dat", true},
      {base + "/link.dat", base + "/real/draws.dat", true},
      {base + "/second-name.dat", base + "/real/draws.dat", true},
      {base + "/real/./../linked/draws.dat", base + "/link.dat", true},
      {base + "/real/other.dat", base + "/real/draws.dat", false},
      {base + "/real/draws.dat", base + "/real/other.dat", false},
      // Neither is there yet.
      {base + "/linked/new.dat", base + "/real/new.dat", true},
      {base + "/link-to-new.dat", base + "/real/new.dat", true},
      {base + "/real/new.dat", base + "/real/newer.dat", false},
      {base + "/real/new.dat", base + "/real/draws.dat", false},
      {base + "/real/draws.dat", base + "/real/new.dat", false},
      {base + "/none/new.dat", base + "/none/new.dat", false},  // in no folder, on no file
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteLandsOn(c.destination, c.file), c.lands) << c.destination << " on " << c.file;
  }
  // A name alone is in the working folder.
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(base + "/linked");
  EXPECT_TRUE(WriteLandsOn("draws.dat", base + "/real/draws.dat"));
  EXPECT_TRUE(WriteLandsOn("new.dat", base + "/real/new.dat"));
  EXPECT_FALSE(WriteLandsOn("other.dat", base + "/real/draws.dat"));
  std::filesystem::current_path(before);
}

TEST(WriteWholeFile, AWriteThatFailsSaysWhyAndLeavesTheOldFileWhole) {
  const TempFolder folder;
  const std::string path = folder.Path("draws.csv");
  WriteText(path, "the old export\n");
  // The new file cannot take its name for the rename where a folder of that name stands.
  std::filesystem::create_directory(AsidePathOf(path));
  const WriteOutcome blocked = WriteWholeFile(path, "new\n");
  EXPECT_FALSE(blocked.written);
  EXPECT_EQ(blocked.reason, "cannot write the new copy of " + path + ": Is a directory");
  EXPECT_EQ(WriteFailureText(path, blocked), "cannot write " + path + ": Is a directory");
  EXPECT_EQ(ReadText(path), "the old export\n");

  EXPECT_EQ(Failure(folder.Path("none/draws.csv"), "new\n"),
            "cannot write " + folder.Path("none/draws.csv") + ": No such file or directory");
  EXPECT_EQ(Failure(AsidePathOf(path), "new\n"), "cannot write " + AsidePathOf(path) + ": it is a folder");
}

// A device is written as it is, never replaced by a file.
TEST(WriteWholeFile, WritesIntoADevice) {
  struct stat before {};
  ASSERT_EQ(::stat("/dev/null", &before), 0);
  EXPECT_EQ(Failure("/dev/null", "draws\n"), "");
  struct stat after {};
  ASSERT_EQ(::stat("/dev/null", &after), 0);
  EXPECT_TRUE(S_ISCHR(after.st_mode));
  EXPECT_EQ(after.st_rdev, before.st_rdev);
  EXPECT_EQ(Failure("/dev/full", "draws\n"), "cannot write /dev/full: No space left on device");
}

// Standard output (descriptor 1) as `fd` for as long as it lives.
class StandardOutputTo {
 public:
  explicit StandardOutputTo(int fd) : saved_(::dup(STDOUT_FILENO)) {
    std::fflush(stdout);
    ::dup2(fd, STDOUT_FILENO);
  }
  ~StandardOutputTo() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  StandardOutputTo(const StandardOutputTo&) = delete;
  StandardOutputTo& operator=(const StandardOutputTo&) = delete;

 private:
  int saved_;
};

TEST(WriteWholeFile, DashIsStandardOutput) {
  const TempFolder folder;
  const std::string path = folder.Path("out");
  const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(out, 0);
  std::string written;
  {
    const StandardOutputTo redirected(out);
    written = Failure("-", "n1,n2,n3,n4,n5\n");
  }
  ::close(out);
  EXPECT_EQ(written, "");
  EXPECT_EQ(ReadText(path), "n1,n2,n3,n4,n5\n");

  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  {
    const StandardOutputTo redirected(full);
    written = Failure("-", "n1,n2,n3,n4,n5\n");
  }
  ::close(full);
  EXPECT_EQ(written, "cannot write to standard output: No space left on device");
}

}  // namespace
}  // namespace tavimar::data
