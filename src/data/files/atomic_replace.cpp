#include "data/files/atomic_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/files/file_descriptor.h"
#include "data/files/file_reader.h"
#include "data/files/path.h"

namespace tavimar::data {
namespace {

// A file made where there was none: read and write for its owner, and what the umask allows of
// reading for the others.
constexpr mode_t kNewFileMode = 0644;

// The old file, as the replacement finds it.
struct OldFile {
  bool exists = false;
  bool regular = false;
  mode_t permissions = 0;
};

OldFile Inspect(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return {true, S_ISREG(status.st_mode), static_cast<mode_t>(status.st_mode & 07777)};
}

bool Exists(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

// Whether the system says there are no second names for a file here.
bool NoSecondNames(const std::error_code& error) {
  const int number = error.value();
  return error.category() == std::generic_category() &&
         (number == EPERM || number == EXDEV || number == EMLINK || number == ENOTSUP || number == ENOSYS);
}

// A name that a writer left under an aside name of a file: `name`.new-PID, or
// `name`.new-PID.new-PID where a copy is written before it takes the aside name.
struct LeftName {
  std::string path;
  bool whole = true;  // the aside itself, not a copy still being written
};

bool AllDigits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// What writers that are gone left under the aside names of `path`, and what this process left
// there, since it writes one file at a time.
std::vector<LeftName> LeftNamesOf(const std::string& path) {
  const std::string prefix = Path(path).Name() + ".new-";
  std::vector<LeftName> left;
  struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
  };
  const Path folderPath = Path(path).Folder();
  const std::unique_ptr<DIR, CloseFolder> folder(::opendir(folderPath.Text().c_str()));
  if (folder == nullptr) return left;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string_view rest = name.substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
    const std::string_view after(end, static_cast<std::size_t>(rest.data() + rest.size() - end));
    const bool whole = after.empty();
    if (error != std::errc() || pid <= 0 || (!whole && !(after.starts_with(".new-") && AllDigits(after.substr(5))))) {
      continue;
    }
    if (pid != ::getpid() && !(::kill(pid, 0) != 0 && errno == ESRCH)) continue;
    left.push_back({folderPath.Joined(name).Text(), whole});
  }
  return left;
}

void RemoveLeftAsides(const std::string& path) {
  for (const LeftName& left : LeftNamesOf(path)) ::unlink(left.path.c_str());
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// Whether the file at `left` is the file at `path` (a second name of it or a copy of it), or a
// copy of `noFileBytes` where there is no file. In doubt (it cannot be read), it is not.
bool IsTheFileInPlace(const std::string& left, const std::string& path, std::span<const std::uint8_t> noFileBytes) {
  struct stat leftStatus {};
  if (::lstat(left.c_str(), &leftStatus) != 0) return false;
  const auto size = static_cast<std::size_t>(leftStatus.st_size);
  const auto leftBytes = [&] { return ReadWholeFile(left, size + 1); };
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno != ENOENT || noFileBytes.empty() || noFileBytes.size() != size) return false;
    const WholeFile copy = leftBytes();
    return !copy.error && std::ranges::equal(copy.bytes, noFileBytes);
  }
  if (SameFile(leftStatus, status)) return true;
  if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) != size) return false;
  const WholeFile copy = leftBytes();
  const WholeFile inPlace = ReadWholeFile(path, size + 1);
  return !copy.error && !inPlace.error && copy.bytes == inPlace.bytes;
}

// The oldest change of the file's status first.
bool ChangedBefore(const struct stat& one, const struct stat& other) {
  return one.st_ctim.tv_sec != other.st_ctim.tv_sec ? one.st_ctim.tv_sec < other.st_ctim.tv_sec
                                                    : one.st_ctim.tv_nsec < other.st_ctim.tv_nsec;
}

// One replacement, step by step; the error of the step that failed makes the reason.
class Replacement {
 public:
  Replacement(const std::string& path, const ReplaceOptions& options, const std::string& backupPath)
      : path_(path),
        aside_(AsidePathOf(path)),
        options_(options),
        backupPath_(backupPath),
        backupAside_(backupPath.empty() ? std::string() : AsidePathOf(backupPath)),
        old_(Inspect(path)) {}

  WriteOutcome Run(std::initializer_list<std::span<const std::uint8_t>> parts) {
    if (old_.regular && ((old_.permissions & 0222) == 0 || ::access(path_.c_str(), W_OK) != 0)) {
      return {false, path_ + " is read-only, and a read-only file is never replaced",
              "it is read-only, and a read-only file is never replaced"};
    }
    SettleLeftAsides(path_, backupPath_, options_.noFileBackup);
    if (!Take(WriteStep::Create, [&] { return Create(); })) return Failed("cannot create a new copy of " + path_);
    if (!Take(WriteStep::Write,
              [&] { return std::ranges::all_of(parts, [&](auto part) { return WriteAll(*file_, part); }); }) ||
        (options_.syncToDisk && !Take(WriteStep::SyncFile, [&] { return ::fsync(file_->Get()) == 0; })) ||
        !Take(WriteStep::Name, [&] { return Name(); }) || !Take(WriteStep::Close, [&] { return file_->Close(); })) {
      return Failed("cannot write the new copy of " + path_);
    }
    std::string notice;
    bool keep = false;  // the backup takes the old file (or what stands for a missing one)
    if (!backupPath_.empty() && old_.regular) {
      // A rename onto a link to a folder replaces the link.
      if (Path(backupPath_).EntryIsFolder()) {
        notice = "the old file cannot be kept as " + backupPath_ + ", which is a folder";
      } else {
        keep = true;
      }
    } else if (!backupPath_.empty() && !old_.exists) {
      keep = !options_.noFileBackup.empty() && !Exists(backupPath_);
    }
    if (keep && !PutOldFileAside()) return Failed("cannot keep the old file as " + backupPath_);
    if (!Take(WriteStep::Rename, [&] { return std::rename(aside_.c_str(), path_.c_str()) == 0; })) {
      return Failed("cannot replace " + path_);
    }
    named_ = false;
    if (keep && !Take(WriteStep::Keep, [&] { return std::rename(backupAside_.c_str(), backupPath_.c_str()) == 0; })) {
      const std::error_code cause = error_;
      if (Take(WriteStep::Restore, [&] { return PutOldFileBack(); })) {
        error_ = cause;
        return Failed("cannot keep the old file as " + backupPath_);
      }
      // The new file is in place, the old one under the aside name, which the next write settles.
      notice = "the old file stays as " + backupAside_ + ", since it cannot take the place of " + backupPath_ + " (" +
               cause.message() + "); the next save makes it the backup";
    }
    // The new file is in place, whole. Should the folder's sync fail, a power loss could at worst
    // bring back the old file, also whole.
    if (options_.syncToDisk) Take(WriteStep::SyncFolder, [&] { return SyncFolder(); });
    return {true, {}, {}, std::move(notice)};
  }

 private:
  // Takes one step unless the test hook fails it; false, with error_ set, when the step fails.
  template <typename Step>
  bool Take(WriteStep step, Step&& take) {
    if (options_.failAt) {
      if (const std::error_code injected = options_.failAt(step)) {
        error_ = injected;
        return false;
      }
    }
    if (take()) return true;
    error_ = std::error_code(errno, std::generic_category());
    return false;
  }

  // Without a name while it is written, where the file system can: nothing planted under a name
  // can receive the bytes, and a kill leaves nothing behind. Else under the aside name, made fresh
  // and never through a link; what this process left there before goes first.
  bool Create() {
    const mode_t mode = old_.regular ? old_.permissions : kNewFileMode;
    file_.emplace(::open(Path(path_).Folder().Text().c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!file_->Valid() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
      constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
      file_.emplace(::open(aside_.c_str(), kFlags, mode));
      if (!file_->Valid() && errno == EEXIST && ::unlink(aside_.c_str()) == 0) {
        file_.emplace(::open(aside_.c_str(), kFlags, mode));
      }
      named_ = file_->Valid();
    }
    // open() leaves out what the umask forbids; the new file is to have the old one's permissions.
    return file_->Valid() && (!old_.regular || ::fchmod(file_->Get(), old_.permissions) == 0);
  }

  // The whole file gets its name for the rename: its descriptor's entry in /proc leads to it.
  // What stands under that name is this process's own leftover, and goes.
  bool Name() {
    if (named_) return true;
    const std::string from = "/proc/self/fd/" + std::to_string(file_->Get());
    const auto link = [&] {
      return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, aside_.c_str(), AT_SYMLINK_FOLLOW) == 0;
    };
    named_ = link() || (errno == EEXIST && ::unlink(aside_.c_str()) == 0 && link());
    return named_;
  }

  static bool WriteAll(const FileDescriptor& file, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(file.Get(), bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        if (count == 0) errno = ENOSPC;
        return false;
      }
      bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
  }

  // The old file under the backup's aside name: a second name for it costs nothing and keeps it
  // exactly; where the file system has no such names, or there is no old file, a copy written as
  // safely as the new file. Nothing stands there now (settled): should something, the write stops
  // rather than take it.
  bool PutOldFileAside() {
    const bool linked =
        old_.regular && Take(WriteStep::Link, [&] { return ::link(path_.c_str(), backupAside_.c_str()) == 0; });
    if (!linked && old_.regular && !NoSecondNames(error_)) return false;
    setAside_ = linked || Take(WriteStep::Copy, [&] { return CopyOldFile(); });
    return setAside_;
  }

  bool CopyOldFile() const {
    if (Exists(backupAside_)) {
      errno = EEXIST;
      return false;
    }
    std::span<const std::uint8_t> bytes = options_.noFileBackup;
    WholeFile old;
    if (old_.regular) {
      // The old file is the program's own, of at most a few hundred kilobytes.
      old = ReadWholeFile(path_, std::numeric_limits<std::size_t>::max());
      if (old.error || !old.regular) {
        errno = old.error ? old.error.value() : EINVAL;
        return false;
      }
      bytes = old.bytes;
    }
    // Whole before it has the aside name: a kill while it is written leaves no part of it there.
    const WriteOutcome copied = ReplaceFileAtomically(backupAside_, bytes, {options_.syncToDisk, {}});
    if (!copied.written) {
      errno = EIO;
      return false;
    }
    if (!old_.regular || ::chmod(backupAside_.c_str(), old_.permissions) == 0) return true;
    const int error = errno;
    ::unlink(backupAside_.c_str());
    errno = error;
    return false;
  }

  // Where the old file could not take the backup's place: it takes its own back, and the new one
  // goes; where there was none, the new file goes, and then what stood for it.
  bool PutOldFileBack() {
    if (old_.regular) {
      if (std::rename(backupAside_.c_str(), path_.c_str()) != 0) return false;
    } else {
      if (::unlink(path_.c_str()) != 0) return false;
      ::unlink(backupAside_.c_str());
    }
    setAside_ = false;
    return true;
  }

  bool SyncFolder() const {
    const FileDescriptor folder(::open(Path(path_).Folder().Text().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.Valid() && ::fsync(folder.Get()) == 0;
  }

  // Before the rename, what this write made goes; after it, the old file is back in its place.
  WriteOutcome Failed(const std::string& what) {
    file_.reset();
    if (named_) ::unlink(aside_.c_str());
    if (setAside_) ::unlink(backupAside_.c_str());
    return {false, what + ": " + error_.message(), error_.message()};
  }

  const std::string& path_;
  const std::string aside_;
  const ReplaceOptions& options_;
  const std::string& backupPath_;
  const std::string backupAside_;
  const OldFile old_;
  std::optional<FileDescriptor> file_;
  bool named_ = false;     // the new file has the aside name, which goes with a failure
  bool setAside_ = false;  // the old file has the backup's aside name, which goes with a failure
  std::error_code error_;
};

}  // namespace

std::string AsidePathOf(const std::string& path) { return path + ".new-" + std::to_string(::getpid()); }

void SettleLeftAsides(const std::string& path, const std::string& backupPath,
                      std::span<const std::uint8_t> noFileBytes) {
  RemoveLeftAsides(path);
  if (backupPath.empty()) return;
  struct Left {
    std::string path;
    struct stat status;
  };
  std::vector<Left> replaced;
  for (LeftName& left : LeftNamesOf(backupPath)) {
    struct stat status {};
    // A write makes only regular files there: anything else was planted, and goes (not what it
    // leads to).
    if (!left.whole || ::lstat(left.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        IsTheFileInPlace(left.path, path, noFileBytes)) {
      ::unlink(left.path.c_str());
    } else {
      replaced.push_back({std::move(left.path), status});
    }
  }
  // Of files that two writes replaced (the first could not be settled), the newer is the backup.
  std::ranges::sort(replaced,
                    [](const Left& one, const Left& other) { return ChangedBefore(one.status, other.status); });
  for (const Left& left : replaced) {
    struct stat backup {};
    if (::lstat(backupPath.c_str(), &backup) == 0 && SameFile(backup, left.status)) {
      ::unlink(left.path.c_str());  // it is the backup already
    } else {
      std::rename(left.path.c_str(), backupPath.c_str());
    }
  }
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run({bytes});
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::initializer_list<std::span<const std::uint8_t>> parts,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run(parts);
}

}  // namespace tavimar::data
