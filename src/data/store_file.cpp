#include "data/store_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "data/built_in_history.h"
#include "data/checksum_trailer.h"
#include "data/decode_history.h"
#include "data/files/file_descriptor.h"
#include "data/files/file_reader.h"
#include "data/files/file_writer.h"
#include "data/files/path.h"

namespace tavimar::data {
namespace {

constexpr int kDamagedNameAttempts = 1000;

// Where a file that is not usable was put, or why it could not be.
struct SetAside {
  std::optional<std::string> path;
  std::string failure;
};

bool RenameWithoutReplacing(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system that cannot refuse to replace in a rename: a hard link cannot replace either.
  if (::link(from.c_str(), to.c_str()) != 0) return false;
  ::unlink(from.c_str());
  return true;
}

// Renames the file to the first of its damaged names that is free.
SetAside MoveAside(const std::string& path) {
  for (int attempt = 1; attempt <= kDamagedNameAttempts; ++attempt) {
    const std::string aside = DamagedPathOf(path, attempt);
    if (RenameWithoutReplacing(path, aside)) return {aside, {}};
    if (errno != EEXIST) return {std::nullopt, ErrorText(errno)};
  }
  return {std::nullopt, "every name for it is taken"};
}

std::vector<std::uint8_t> BuiltInStoreBytes() { return WithTrailer(BuiltInHistoryBlock()); }

}  // namespace

std::string DamagedPathOf(const std::string& path, int attempt) {
  std::string name = path + ".damaged";
  if (attempt > 1) name.append(".").append(std::to_string(attempt));
  return name;
}

std::string BackupPathOf(const std::string& path) { return path + ".bak"; }

NextBackup NextBackupOf(const std::string& path) {
  const std::string backup = BackupPathOf(path);
  if (Path(backup).EntryIsFolder()) return NextBackup::None;
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 || errno != ENOENT) return NextBackup::OfCurrent;
  return ::lstat(backup.c_str(), &status) == 0 || errno != ENOENT ? NextBackup::OlderStays : NextBackup::OfCurrent;
}

StoreFile::StoreFile(std::string path, ReplaceOptions options) : path_(std::move(path)), options_(std::move(options)) {}

// The whole file is read, but never more than the longest history takes plus a byte: a longer
// file is refused for its length all the same. Only a regular file is read, so that a pipe in the
// file's place cannot hold up start-up.
StoredHistory ReadStoreFile(const std::string& path) {
  constexpr std::size_t kLimit = BlockSize(kMaxDrawCount) + kTrailerBytes + 1;
  const WholeFile file = ReadWholeFile(path, kLimit);
  if (file.missing) return {true, true, false, std::nullopt, {}};
  if (!file.regular) {
    return {false, false, false, std::nullopt, file.folder ? "it is a folder, not a file" : "it is not a regular file"};
  }
  if (file.error) return {false, true, true, std::nullopt, "it cannot be read (" + file.error.message() + ")"};
  DecodedHistory decoded = DecodeHistory(file.bytes);
  return {false, true, false, std::move(decoded.history), std::move(decoded.reason)};
}

void StoreFile::MakeReadOnly(std::string why) {
  readOnly_ = true;
  refusal_ = std::move(why);
}

LoadedHistory StoreFile::Load() {
  // A backup that a killed save left under its aside name is the one an undo goes back to.
  if (!readOnly_) SettleLeftAsides(path_, BackupPathOf(path_), BuiltInStoreBytes());
  StoredHistory stored = ReadStoreFile(path_);
  if (stored.missing) return {BuiltInHistory(), false, {}};
  if (stored.history) return {std::move(*stored.history), true, {}};

  std::string problem = "The draw-history file " + path_ + " cannot be used: " + stored.reason + ". ";
  const auto leftAsItIs = [&](const std::string& why) {
    problem += why + ", so it is left as it is, and no draw is saved in it.";
    if (!readOnly_) refusal_ = "the draw-history file " + path_ + " could not be used at start-up and is left as it is";
  };
  if (!stored.regular) {
    leftAsItIs("It is not a file the program can keep aside");
  } else if (stored.unreadable) {
    leftAsItIs("It may well be sound");
  } else if (readOnly_) {
    leftAsItIs("This copy of the program may not change it");
  } else if (const SetAside aside = MoveAside(path_); aside.path) {
    problem += "It has been renamed to " + *aside.path + ".";
  } else {
    leftAsItIs("It cannot be renamed aside (" + aside.failure + ")");
  }
  problem += " The program goes on with its built-in draws.";
  return {BuiltInHistory(), false, std::move(problem)};
}

WriteOutcome StoreFile::Save(const DrawHistory& history) {
  if (!refusal_.empty()) return {false, refusal_, refusal_};
  // Written in its parts, the archive straight from the history, so that the block is never made.
  const std::array<std::uint8_t, kArchiveOffset> head = history.BlockHead();
  const std::span<const std::uint8_t> archive = history.ArchiveBytes();
  const std::array<std::uint8_t, kTrailerBytes> trailer = TrailerOf({head, archive});
  // No file stands for the built-in history: the first save keeps it as the backup, where no
  // backup is there already.
  ReplaceOptions options = options_;
  std::vector<std::uint8_t> builtIn;
  if (struct stat status{}; ::lstat(path_.c_str(), &status) != 0 && errno == ENOENT) {
    builtIn = BuiltInStoreBytes();
    options.noFileBackup = builtIn;
  }
  WriteOutcome saved = WriteWholeFile(path_, {head, archive, trailer}, {std::move(options), BackupPathOf(path_), {}});
  if (!saved.notice.empty()) {
    // A folder in the backup's place stays: it is said once.
    const bool told = saved.notice == toldOfBackup_;
    toldOfBackup_ = saved.notice;
    saved.notice = told ? std::string() : "No backup of the draw history is kept: " + saved.notice + ".";
  }
  return saved;
}

}  // namespace tavimar::data
