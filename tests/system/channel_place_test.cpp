// Where the socket of the instance channel is: a short name of the draw-history file's path, in
// a folder of this user's only.
#include "system/channel/channel_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/temp_folder.h"

namespace tavimar::system {
namespace {

using testing::TempFolder;

TEST(ChannelPlace, IsAShortNameOfTheFilesPathInTheRuntimeFolder) {
  const TempFolder folder;
  std::filesystem::create_directory(folder.Path("run"));
  std::filesystem::permissions(folder.Path("run"), std::filesystem::perms::owner_all);
  const ChannelFolders folders{folder.Path("run"), "/nonexistent", ::geteuid()};
  const std::string longName = "/home/someone/" + std::string(200, 'd') + ".dat";
  const ChannelPlace place = InstanceChannelPlace(longName, folders, false);
  EXPECT_EQ(place.problem, "");
  EXPECT_EQ(std::filesystem::path(place.socket).parent_path(), folder.Path("run"));
  EXPECT_TRUE(std::filesystem::path(place.socket).filename().native().starts_with("tavimar5-"));
  EXPECT_EQ(std::filesystem::path(place.socket).filename().native().size(), 32u) << place.socket;
  // One file, one name in every copy; another file, another name.
  EXPECT_EQ(InstanceChannelPlace(longName, folders, false).socket, place.socket);
  EXPECT_NE(InstanceChannelPlace(longName + "x", folders, false).socket, place.socket);
  EXPECT_NE(InstanceChannelPlace("/home/someone/draws.dat", folders, false).socket, place.socket);
}

// Without a runtime folder, a folder of the program's own for this user under the temporary
// folder, made as it is needed, this user's only.
TEST(ChannelPlace, WithoutARuntimeFolderIsAFolderOfItsOwnUnderTheTemporaryFolder) {
  const TempFolder folder;
  const ChannelFolders folders{"", folder.Path("tmp"), ::geteuid()};
  std::filesystem::create_directory(folder.Path("tmp"));
  const std::string own = folder.Path("tmp/tavimar5-" + std::to_string(::geteuid()));
  const ChannelPlace asked = InstanceChannelPlace("/d/draws.dat", folders, false);
  EXPECT_EQ(asked.problem, "cannot use the folder " + own + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(own));  // a copy that only asks makes nothing

  const ChannelPlace place = InstanceChannelPlace("/d/draws.dat", folders, true);
  EXPECT_EQ(place.problem, "");
  EXPECT_EQ(std::filesystem::path(place.socket).parent_path(), own);
  struct stat status {};
  ASSERT_EQ(::lstat(own.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(InstanceChannelPlace("/d/draws.dat", folders, false).socket, place.socket);
}

// A folder that others may enter or that is not this user's holds no socket of the program's,
// and one that is not a folder neither; the copy says why.
TEST(ChannelPlace, AFolderOfAnotherUserOrOpenToOthersIsNotUsed) {
  const TempFolder folder;
  const std::string own = folder.Path("tmp/tavimar5-" + std::to_string(::geteuid()));
  std::filesystem::create_directory(folder.Path("tmp"));
  const ChannelFolders folders{"", folder.Path("tmp"), ::geteuid()};
  std::filesystem::create_directory(own);
  std::filesystem::permissions(
      own, std::filesystem::perms::owner_all | std::filesystem::perms::group_read | std::filesystem::perms::group_exec);
  EXPECT_EQ(InstanceChannelPlace("/d/draws.dat", folders, true).problem, "others may enter the folder " + own);
  std::filesystem::remove(own);
  testing::WriteBytes(own, {1});
  EXPECT_EQ(InstanceChannelPlace("/d/draws.dat", folders, true).problem, own + " is not a folder");
  std::filesystem::remove(own);
  std::filesystem::create_directory_symlink(folder.Path(""), own);  // a link is not the folder it leads to
  EXPECT_EQ(InstanceChannelPlace("/d/draws.dat", folders, true).problem, own + " is not a folder");
  // The session's runtime folder is held to the same rule.
  EXPECT_EQ(InstanceChannelPlace("/d/draws.dat", {folder.Path("tmp"), "/tmp", ::geteuid()}, true).problem,
            "others may enter the folder " + folder.Path("tmp"));

  const struct {
    unsigned mode;
    unsigned owner;
    std::string problem;
  } cases[] = {
      {S_IFDIR | 0700, 1000, ""},
      {S_IFDIR | 0700, 1001, "the folder /f is another user's"},
      {S_IFDIR | 0750, 1000, "others may enter the folder /f"},
      {S_IFDIR | 0701, 1000, "others may enter the folder /f"},
      {S_IFDIR | 01777, 1000, "others may enter the folder /f"},
      {S_IFREG | 0700, 1000, "/f is not a folder"},
      {S_IFLNK | 0777, 1000, "/f is not a folder"},
  };
  for (const auto& [mode, owner, problem] : cases) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(PrivateFolderProblem("/f", mode, owner, 1000), problem);
  }
}

}  // namespace
}  // namespace tavimar::system
