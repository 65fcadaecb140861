#pragma once

#include <optional>
#include <string>

#include "data/draw_history.h"
#include "data/files/atomic_replace.h"

namespace tavimar::data {

// What start-up takes from the store file.
struct LoadedHistory {
  DrawHistory history;  // the file's, or the built-in history when there is no file or it is not usable
  bool fromFile = false;
  std::string problem;  // a file that is not usable: what is wrong and where it is now, for the user
};

// What a store file holds, read and checked without changing anything.
struct StoredHistory {
  bool missing = false;                // there is no file: the built-in history stands for it
  bool regular = true;                 // false: something else than a file stands in its place
  bool unreadable = false;             // it could not be read: nothing is known of what it holds
  std::optional<DrawHistory> history;  // the file's history when it is sound
  std::string reason;                  // otherwise why it cannot be used, in plain words
};
StoredHistory ReadStoreFile(const std::string& path);

// The file that keeps the draw history from one run to the next, in the layout of the built-in
// block with an archive as long as its DrawCount, and the checksum trailer. No file stands for
// the built-in history.
class StoreFile {
 public:
  explicit StoreFile(std::string path, ReplaceOptions options = {});

  const std::string& Path() const { return path_; }

  // From now on nothing is written, renamed or made: Load leaves a file it cannot use where it is,
  // and Save refuses with `why` (a plain-words reason, as WriteOutcome gives).
  void MakeReadOnly(std::string why);

  // Settles what a killed save left (SettleLeftAsides) unless read-only, then reads and checks the
  // file, without waiting on anything that is not a regular file. A regular file that fails the
  // check is never used, nor ever overwritten: it is renamed aside (DamagedPathOf, without
  // replacing an earlier one) and the built-in history is used. A file that cannot be read (no
  // permission, an I/O error) may well be sound, and anything else in the file's place (a device,
  // a pipe, a folder) is no history: both are left alone. Whenever the file is not renamed aside,
  // Save refuses to replace it.
  LoadedHistory Load();

  // Makes the history the content of the file, atomically (ReplaceFileAtomically), keeping the
  // file it replaces as BackupPathOf; where there is no file, the built-in history it stands for,
  // unless a backup is there already. Where no backup can be kept at all (a folder has its name),
  // the first save says so in its notice and every save goes on without one.
  WriteOutcome Save(const DrawHistory& history);

 private:
  std::string path_;
  ReplaceOptions options_;
  bool readOnly_ = false;
  std::string refusal_;       // why Save must not write, if it must not
  std::string toldOfBackup_;  // the last notice of the backup, which is not said again
};

// The names a file that is not usable is kept under: `path`.damaged, or when that is taken
// `path`.damaged.2, .3, ...
std::string DamagedPathOf(const std::string& path, int attempt);

// The one generation of the file that each save keeps: `path`.bak.
std::string BackupPathOf(const std::string& path);

// What the next save of the file at `path` keeps as its backup.
enum class NextBackup {
  OfCurrent,   // the history in use: the file's, or the built-in one where there is no file and no backup yet
  OlderStays,  // none: there is no file (the built-in history is in use), and the backup there stays
  None,        // none at all: a folder has the backup's name
};
NextBackup NextBackupOf(const std::string& path);

}  // namespace tavimar::data
