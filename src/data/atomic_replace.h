#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <system_error>

namespace tavimar::data {

// The steps of a write that replaces a file whole, in the order they are taken.
enum class WriteStep {
  Create,      // the new file, beside the old one in the same folder
  Write,       // its bytes
  SyncFile,    // the new file's bytes to the disk
  Close,       // the new file
  Rename,      // the new file over the old one
  SyncFolder,  // the folder's entries to the disk
};

struct ReplaceOptions {
  // Off only where the disk's speed is not the point (benchmarks).
  bool syncToDisk = true;
  // Asked before each step is taken; an error it gives stands for that step's failure, as if the
  // system had reported it. Tests use it to interrupt a write at every step.
  std::function<std::error_code(WriteStep)> failAt;
};

struct WriteOutcome {
  bool written = false;  // the file now holds the new bytes
  std::string reason;    // when not written: why, in plain words
};

// The file written aside for `path` before it takes the old file's place.
std::string AsidePathOf(const std::string& path);

// Makes `bytes` the content of the file at `path` so that a crash or a power loss at any moment
// leaves either the old file or the new one whole, never a mix: the bytes go to a file beside it
// (AsidePathOf), which is synced to the disk, closed and renamed over the old one; then the
// folder is synced so that the rename lasts. A failure before the rename leaves the old file as it
// was and removes the file written aside. Once the rename is done the new file is in place and
// whole, so a failing sync of the folder does not undo the write.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options = {});

}  // namespace tavimar::data
