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
  Link,        // with a backup: a second name for the old file, the backup's aside name
  Copy,        // where the file system has no second names (or there is no old file): a whole copy
               // of the old file (or of what stands for it) under that name instead
  Rename,      // the new file over the old one
  Keep,        // the old file, from the backup's aside name, over the older backup
  Restore,     // only when keeping it failed: the old file back over the new one
  SyncFolder,  // the folder's entries to the disk
};

struct ReplaceOptions {
  // Off only where the disk's speed is not the point (benchmarks).
  bool syncToDisk = true;
  // Asked before each step is taken; an error it gives stands for that step's failure, as if the
  // system had reported it. Tests use it to interrupt a write at every step.
  std::function<std::error_code(WriteStep)> failAt;
  // With a backup and no old file: the bytes that the missing file stands for (a store file's
  // built-in history), kept as the backup where none is there yet.
  std::span<const std::uint8_t> noFileBackup = {};
};

struct WriteOutcome {
  bool written = false;     // the file now holds the new bytes
  std::string reason;       // when not written: why, in plain words, naming the file the step failed on
  std::string cause = {};   // and the cause alone: "No space left on device", "it is a folder"
  std::string notice = {};  // written, but with something the user is to know: no backup was kept
};

// The name a file for `path` has while a write puts it in place: `path`.new-PID, this process's
// own, so that writers side by side never meet in it. For the file itself that is the new file
// from when it is whole until the rename; for its backup, the old file from just before the
// rename until it takes the older backup's place.
std::string AsidePathOf(const std::string& path);

// Makes `bytes` the content of the file at `path` so that a crash or a power loss at any moment
// leaves either the old file or the new one whole, never a mix: the bytes go to a new file in the
// same folder, made fresh (unnamed where the file system allows, so that nothing planted under a
// name can receive them) with the old file's permissions; it is synced to the disk, named
// (AsidePathOf), closed and renamed over the old one, and then the folder is synced so that the
// rename lasts. A file whose permissions allow no writing is not replaced.
//
// With a `backupPath` (beside the file), the old file is kept as the backup so that the older
// backup is replaced only once the new file is in place: first the old file gets the backup's
// aside name (a second name for the same file where the file system has them, else a whole
// copy), then the new file is renamed over it, then the aside over the older backup. Should that
// last rename fail, the old file is put back, so that the file and the backup are both as they
// were and the write is refused; a kill in between leaves the old file under the aside name,
// where the next write of the file (or SettleLeftAsides) makes it the backup. A folder under the
// backup's name, which can hold no backup, is only said in the notice.
//
// A failure before the rename leaves the old file and the backup as they were and removes what
// it made. Once the new file is in place, a failing sync of the folder does not undo the write.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options = {}, const std::string& backupPath = {});
// The same with the bytes of `parts`, one after the other, as the content.
WriteOutcome ReplaceFileAtomically(const std::string& path, std::initializer_list<std::span<const std::uint8_t>> parts,
                                   const ReplaceOptions& options = {}, const std::string& backupPath = {});

// Settles what writers that were killed (or this process's own write that could neither keep
// nor put back the old file) left under the aside names of `path` and of its backup. A new file
// goes; so does a second name or a copy of the file in place (made just before a rename that did
// not happen), or of `noFileBytes` where there is no file. Anything else under the backup's aside
// name is a file that a rename replaced: it takes the backup's place, never deleted. Every write
// with a backup settles first; a program may settle at start-up, so that the backup is the one
// to go back to. Names of processes that still run are left alone: they may be their writes.
void SettleLeftAsides(const std::string& path, const std::string& backupPath,
                      std::span<const std::uint8_t> noFileBytes = {});

}  // namespace tavimar::data
