#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <system_error>

namespace tavimar::data {

// The steps of a write that replaces a file whole, in the order they are taken.
enum class WriteStep {
  Create,      // the new file, beside the old one in the same folder, with no name where it can be
  Write,       // its bytes
  SyncFile,    // the new file's bytes to the disk
  Name,        // the whole new file under its name for the moment of the rename (AsidePathOf)
  Close,       // the new file
  Backup,      // the old file kept under its backup name (only when one is asked for and there is one)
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
  bool written = false;     // the file now holds the new bytes
  std::string reason;       // when not written: why, in plain words, naming the file the step failed on
  std::string cause = {};   // and the cause alone: "No space left on device", "it is a folder"
  std::string notice = {};  // written, but with something the user is to know: no backup was kept
};

// The name the new file for `path` has from when it is whole until the rename puts it in the old
// one's place: `path`.new-PID, this process's own, so that writers side by side never meet in it.
// What a writer that was killed left under such a name goes at the next write of the file.
std::string AsidePathOf(const std::string& path);

// Makes `bytes` the content of the file at `path` so that a crash or a power loss at any moment
// leaves either the old file or the new one whole, never a mix: the bytes go to a new file in the
// same folder, made fresh (unnamed where the file system allows, so that nothing planted under a
// name can receive them) with the old file's permissions; it is synced to the disk, named
// (AsidePathOf), closed and renamed over the old one, and then the folder is synced so that the
// rename lasts. With a `backupPath`, the old file is first kept under that name, replacing an
// older backup in one rename (a second name for the same file where the file system has them,
// else a copy): when that cannot be done the write is refused and the older backup stays, except
// that a folder under that name, which can hold no backup, is only said in the notice.
//
// A failure before the rename leaves the old file as it was and removes the new one. Once the
// rename is done the new file is in place and whole, so a failing sync of the folder does not
// undo the write. A file whose permissions allow no writing is not replaced.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options = {}, const std::string& backupPath = {});
// The same with the bytes of `parts`, one after the other, as the content.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::initializer_list<std::span<const std::uint8_t>> parts,
                                   const ReplaceOptions& options = {}, const std::string& backupPath = {});

}  // namespace tavimar::data
