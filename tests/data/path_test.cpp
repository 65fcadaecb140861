// A path's folder, name and canonical place, and what stands there.
#include "data/files/path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace tavimar::data {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

// The text of an answer that may be none, "none" for none.
std::string TextOf(const std::optional<Path>& path) { return path ? path->Text() : "none"; }

// In `folder` until it goes, then back where it was.
class InFolder {
 public:
  explicit InFolder(const std::string& folder) : before_(fs::current_path()) { fs::current_path(folder); }
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;
  ~InFolder() { fs::current_path(before_); }

 private:
  fs::path before_;
};

TEST(Path, FolderAndNameAreReadFromTheText) {
  struct Case {
    std::string text, folder, name;
  };
  const std::vector<Case> cases = {
      {"draws.dat", ".", "draws.dat"},  // a name alone is in the working folder
      {"a/draws.dat", "a", "draws.dat"},
      {"/home/a/draws.dat", "/home/a", "draws.dat"},
      {"/draws.dat", "/", "draws.dat"},
      {"//draws.dat", "/", "draws.dat"},
      {"/", "/", ""},       // the root has no name and is in itself
      {"a/b/", "a/b", ""},  // a trailing slash: the folder a/b itself
      {"a/b//", "a/b/", ""},
      {"../x", "..", "x"},
      {"a/..", "a", ".."},  // the text's, not what the system makes of it
      {"", ".", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path(c.text).Folder().Text(), c.folder) << c.text;
    EXPECT_EQ(Path(c.text).Name(), c.name) << c.text;
  }
}

TEST(Path, JoinedPutsOneSlashBetweenAFolderAndANameAndBesideReadsALinksTarget) {
  struct Case {
    std::string path, other, joined, beside;
  };
  const std::vector<Case> cases = {
      {"a", "b", "a/b", "b"},  // beside a name alone, in the same working folder
      {"a/link", "b", "a/link/b", "a/b"},
      {"/", "b", "/b", "/b"},
      {"/link", "b", "/link/b", "/b"},
      {"a/", "b", "a/b", "a/b"},
      {".", "b", "./b", "b"},
      {"a/link", "../b/c", "a/link/../b/c", "a/../b/c"},
      {"a/link", "/c/d", "a/link//c/d", "/c/d"},  // an absolute target leads there from anywhere
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path(c.path).Joined(c.other).Text(), c.joined) << c.path << " + " << c.other;
    EXPECT_EQ(Path(c.path).Beside(c.other).Text(), c.beside) << c.path << " beside " << c.other;
  }
}

TEST(Path, FromRootIsInTheWorkingFolderUnlessItStartsThere) {
  const TempFolder temp;
  const std::string here = fs::canonical(temp.Path(".")).string();
  const InFolder in(here);
  EXPECT_EQ(TextOf(Path("/a/b").FromRoot()), "/a/b");
  EXPECT_EQ(TextOf(Path("draws.dat").FromRoot()), here + "/draws.dat");
  EXPECT_EQ(TextOf(Path("../x").FromRoot()), here + "/../x");
  {
    const InFolder root("/");
    EXPECT_EQ(TextOf(Path("draws.dat").FromRoot()), "/draws.dat");
  }
  // A working folder that was removed has no path.
  fs::create_directory(temp.Path("gone"));
  const InFolder gone(temp.Path("gone"));
  fs::remove(temp.Path("gone"));
  errno = 0;
  EXPECT_EQ(TextOf(Path("draws.dat").FromRoot()), "none");
  EXPECT_EQ(errno, ENOENT);
}

// The folder's links are resolved, the name's are not, and the place need not be there yet.
TEST(Path, CanonicalResolvesTheFolderAndKeepsTheName) {
  const TempFolder temp;
  const std::string base = fs::canonical(temp.Path(".")).string();
  fs::create_directory(base + "/real");
  WriteBytes(base + "/real/draws.dat", {1});
  fs::create_directory_symlink("real", base + "/linked");
  fs::create_symlink("real/draws.dat", base + "/link.dat");
  struct Case {
    std::string path, canonical;
  };
  const std::vector<Case> cases = {
      {base + "/real/draws.dat", base + "/real/draws.dat"},
      {base + "/real/missing.dat", base + "/real/missing.dat"},  // not there yet
      {base + "/linked/draws.dat", base + "/real/draws.dat"},
      {base + "/linked/./../real//draws.dat", base + "/real/draws.dat"},
      {base + "/link.dat", base + "/link.dat"},  // a link is where it is, not where it leads
      {base + "/linked/..", base},               // "." and "..": the folder itself, resolved
      {base + "/linked/.", base + "/real"},
      {base + "/linked/", base + "/real"},  // a trailing slash: the folder itself
      {"/", "/"},
      {base + "/nowhere/draws.dat", "none"},  // a folder not there
      {base + "/real/draws.dat/x", "none"},   // a file is no folder
      {base + "/nowhere/", "none"},
      {"", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(TextOf(Path(c.path).Canonical()), c.canonical) << c.path;

  // A name alone is in the working folder; two names of one place are one path.
  const InFolder in(base + "/linked");
  EXPECT_EQ(TextOf(Path("draws.dat").Canonical()), base + "/real/draws.dat");
  EXPECT_EQ(Path("draws.dat").Canonical(), Path(base + "/linked/draws.dat").Canonical());
  EXPECT_NE(Path(base + "/link.dat").Canonical(), Path("draws.dat").Canonical());
  errno = 0;
  EXPECT_EQ(TextOf(Path("nowhere/draws.dat").Canonical()), "none");
  EXPECT_EQ(errno, ENOENT);
}

TEST(Path, LinkTargetIsReadFromTheLinksFolder) {
  const TempFolder temp;
  const std::string base = fs::canonical(temp.Path(".")).string();
  fs::create_directory(base + "/a");
  fs::create_symlink("../b/draws.dat", base + "/a/relative");
  fs::create_symlink("/somewhere/else", base + "/a/absolute");
  // Longer than a first guess of its length.
  const std::string longTarget = std::string(300, 'x') + "/" + std::string(300, 'y');
  fs::create_symlink(longTarget, base + "/a/long");
  WriteBytes(base + "/a/file", {1});
  EXPECT_EQ(TextOf(Path(base + "/a/relative").LinkTarget()), base + "/a/../b/draws.dat");
  EXPECT_EQ(TextOf(Path(base + "/a/absolute").LinkTarget()), "/somewhere/else");
  EXPECT_EQ(TextOf(Path(base + "/a/long").LinkTarget()), base + "/a/" + longTarget);
  {
    const InFolder in(base + "/a");
    EXPECT_EQ(TextOf(Path("relative").LinkTarget()), "../b/draws.dat");
  }
  errno = 0;
  EXPECT_EQ(TextOf(Path(base + "/a/file").LinkTarget()), "none");
  EXPECT_EQ(errno, EINVAL);
  errno = 0;
  EXPECT_EQ(TextOf(Path(base + "/a/missing").LinkTarget()), "none");
  EXPECT_EQ(errno, ENOENT);
}

// Whether a folder is there: as opening it finds it, or as a rename onto the name finds it.
TEST(Path, AFolderIsOneWhereOpeningOrRenamingFindsOne) {
  const TempFolder temp;
  const std::string base = fs::canonical(temp.Path(".")).string();
  fs::create_directory(base + "/folder");
  fs::create_directory_symlink("folder", base + "/link-to-folder");
  WriteBytes(base + "/file", {1});
  fs::create_symlink("nowhere", base + "/link-to-nothing");
  struct Case {
    std::string name;
    bool folder, entry;
  };
  const std::vector<Case> cases = {
      {"folder", true, true},          {"folder/", true, true},           {"link-to-folder", true, false},
      {"link-to-folder/", true, true},  // a trailing slash follows the link
      {"file", false, false},          {"link-to-nothing", false, false}, {"missing", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path(base + "/" + c.name).IsFolder(), c.folder) << c.name;
    EXPECT_EQ(Path(base + "/" + c.name).EntryIsFolder(), c.entry) << c.name;
  }
  EXPECT_TRUE(Path("/").IsFolder());
  const InFolder in(base);
  EXPECT_TRUE(Path("folder").IsFolder());
  EXPECT_TRUE(Path(".").EntryIsFolder());
}

}  // namespace
}  // namespace tavimar::data
