#pragma once

#include <string>

namespace tavimar::system {

// The folders the instance channel's socket may live in: the session's runtime folder
// (XDG_RUNTIME_DIR), and where none is set a folder of the program's own for this user under the
// temporary folder (TMPDIR, or /tmp).
struct ChannelFolders {
  std::string runtime;    // empty where XDG_RUNTIME_DIR is not set
  std::string temporary;  // never empty
  unsigned user = 0;      // the effective user id
};
ChannelFolders ChannelFoldersOfEnvironment();

// Where the socket of the copy that holds the lock of a draw-history file is: a name made of a
// hash of the file's path (absolute, links resolved, as start-up settles it), so that it is short
// whatever the file's name. `problem` says why there is none: the folder for it is another user's
// or open to others, or not a folder.
struct ChannelPlace {
  std::string socket;
  std::string problem;
};
// The folder of the program's own is made (mode 0700) where it is missing and `make` is set.
ChannelPlace InstanceChannelPlace(const std::string& dataFile, const ChannelFolders& folders, bool make);

// Why what stands at `path`, with the mode and owner lstat gives it, cannot hold the socket of
// `user`: it is no folder, it is another user's, or others may enter it; empty when it can.
std::string PrivateFolderProblem(const std::string& path, unsigned mode, unsigned owner, unsigned user);

}  // namespace tavimar::system
