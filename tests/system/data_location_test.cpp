// Where the draw-history file is: the --data argument or the default file, links followed, its
// folder canonical, refused where it names no file.
#include "system/data_location.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "support/temp_folder.h"

namespace tavimar::system {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using testing::WriteBytes;

// The settled file, or the error and its exit code as "2: message".
std::string Settled(const std::optional<std::string>& requested, const std::string& dataFolder, DataUse use) {
  const auto settled = SettleDataLocation(requested, dataFolder, use);
  if (const auto* error = std::get_if<DataLocationError>(&settled)) {
    return std::to_string(error->exitCode) + ": " + error->message;
  }
  const DataLocation& location = std::get<DataLocation>(settled);
  if (!location.unusable.empty()) return "unusable: " + location.unusable;
  return location.file + (location.saveProblem.empty() ? "" : " (" + location.saveProblem + ")");
}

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

class DataLocationTest : public ::testing::Test {
 protected:
  DataLocationTest() : base_(fs::canonical(temp_.Path(".")).string()) {
    fs::create_directory(base_ + "/real");
    WriteBytes(base_ + "/real/draws.dat", {1});
    fs::create_directory_symlink("real", base_ + "/linked");
    fs::create_symlink("real/draws.dat", base_ + "/link.dat");
    fs::create_symlink("link.dat", base_ + "/link-to-link.dat");
    fs::create_symlink("real/new.dat", base_ + "/link-to-new.dat");
    fs::create_symlink(base_ + "/real", base_ + "/absolute-link");
  }

  const TempFolder temp_;
  const std::string base_;
};

TEST_F(DataLocationTest, LinksAreFollowedAndTheFolderIsCanonical) {
  const std::string real = base_ + "/real";
  struct Case {
    std::string requested, settled;
  };
  const std::vector<Case> cases = {
      {base_ + "/real/draws.dat", real + "/draws.dat"},
      {base_ + "/linked/draws.dat", real + "/draws.dat"},
      {base_ + "/link.dat", real + "/draws.dat"},
      {base_ + "/link-to-link.dat", real + "/draws.dat"},
      {base_ + "/link-to-new.dat", real + "/new.dat"},  // a link to a file not there yet
      {base_ + "/absolute-link/draws.dat", real + "/draws.dat"},
      {base_ + "/linked/../real/./draws.dat", real + "/draws.dat"},
      {base_ + "/real/draws.dat/", real + "/draws.dat"},             // trailing slashes go
      {base_ + "/nowhere/draws.dat", base_ + "/nowhere/draws.dat"},  // reading makes no folder
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Settled(c.requested, "/unused", DataUse::Reading), c.settled) << c.requested;
  }
  EXPECT_FALSE(fs::exists(base_ + "/nowhere"));

  const InFolder in(base_ + "/linked");
  EXPECT_EQ(Settled("draws.dat", "/unused", DataUse::Reading), real + "/draws.dat");
  EXPECT_EQ(Settled("../link.dat", "/unused", DataUse::Saving), real + "/draws.dat");
}

TEST_F(DataLocationTest, AFolderOrNoNameIsRefused) {
  struct Case {
    std::string requested, refusal;
  };
  const std::vector<Case> cases = {
      {base_ + "/real", "2: " + base_ + "/real is a folder; --data names a file"},
      {base_ + "/linked", "2: " + base_ + "/real is a folder; --data names a file"},
      {base_ + "/real/", "2: " + base_ + "/real is a folder; --data names a file"},
      {base_ + "/real/.", "2: " + base_ + "/real/. is a folder; --data names a file"},
      {"/", "2: / is a folder; --data names a file"},
      {"", "2: --data needs a file name"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Settled(c.requested, "/unused", DataUse::Reading), c.refusal) << c.requested;
  }
  {
    // A name in the root is said with one slash.
    const InFolder root("/");
    EXPECT_EQ(Settled("tmp", "/unused", DataUse::Reading), "2: /tmp is a folder; --data names a file");
  }
  // The default file is never refused: the program goes on without it.
  fs::create_directories(base_ + "/share/tavimar5/draws.dat");
  EXPECT_EQ(Settled(std::nullopt, base_ + "/share", DataUse::Saving),
            "unusable: " + base_ + "/share/tavimar5/draws.dat is a folder, not a file");
}

TEST_F(DataLocationTest, SavingMakesTheMissingFolders) {
  // A folder that is not there is not resolved either.
  EXPECT_EQ(Settled(std::nullopt, base_ + "/linked/share", DataUse::Reading),
            base_ + "/linked/share/tavimar5/draws.dat");
  EXPECT_FALSE(fs::exists(base_ + "/real/share"));
  EXPECT_EQ(Settled(std::nullopt, base_ + "/linked/share", DataUse::Saving), base_ + "/real/share/tavimar5/draws.dat");
  EXPECT_TRUE(fs::is_directory(base_ + "/real/share/tavimar5"));
  EXPECT_EQ(Settled(base_ + "/real/draws.dat/x", "/unused", DataUse::Saving),
            "1: cannot make the folder " + base_ + "/real/draws.dat for the draw history: Not a directory");
}

}  // namespace
}  // namespace tavimar::system
