#include "data/atomic_replace.h"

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

#include "data/file_descriptor.h"
#include "data/file_reader.h"

namespace tavimar::data {
namespace {

// A file made where there was none: read and write for its owner, and what the umask allows of
// reading for the others.
constexpr mode_t kNewFileMode = 0644;

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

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

bool IsFolder(const std::string& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// Removes what writers that were killed left under the aside names of `path`: those of processes
// that are gone. A name of a process that runs may be its write, just before its rename.
void RemoveLeftAsides(const std::string& path) {
  const std::string prefix = NameOf(path) + ".new-";
  struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
  };
  const std::unique_ptr<DIR, CloseFolder> folder(::opendir(FolderOf(path).c_str()));
  if (folder == nullptr) return;
  while (const dirent* entry = ::readdir(folder.get())) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const std::string_view digits = name.substr(prefix.size());
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0 || pid == ::getpid()) continue;
    if (::kill(pid, 0) != 0 && errno == ESRCH) ::unlinkat(::dirfd(folder.get()), entry->d_name, 0);
  }
}

// Gives an existing file a second name, `to`, which is this process's own: what stands there is
// a leftover of its, and goes.
bool LinkAs(const std::string& from, const std::string& to, int flags = 0) {
  const auto link = [&] { return ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0; };
  return link() || (errno == EEXIST && ::unlink(to.c_str()) == 0 && link());
}

// One replacement, step by step; the error of the step that failed makes the reason.
class Replacement {
 public:
  Replacement(const std::string& path, const ReplaceOptions& options, const std::string& backupPath)
      : path_(path), aside_(AsidePathOf(path)), options_(options), backupPath_(backupPath), old_(Inspect(path)) {}

  WriteOutcome Run(std::initializer_list<std::span<const std::uint8_t>> parts) {
    if (old_.regular && ((old_.permissions & 0222) == 0 || ::access(path_.c_str(), W_OK) != 0)) {
      return {false, path_ + " is read-only, and a read-only file is never replaced",
              "it is read-only, and a read-only file is never replaced"};
    }
    RemoveLeftAsides(path_);
    if (!Take(WriteStep::Create, [&] { return Create(); })) return Failed("cannot create a new copy of " + path_);
    if (!Take(WriteStep::Write,
              [&] { return std::ranges::all_of(parts, [&](auto part) { return WriteAll(*file_, part); }); }) ||
        (options_.syncToDisk && !Take(WriteStep::SyncFile, [&] { return ::fsync(file_->Get()) == 0; })) ||
        !Take(WriteStep::Name, [&] { return Name(); }) || !Take(WriteStep::Close, [&] { return file_->Close(); })) {
      return Failed("cannot write the new copy of " + path_);
    }
    std::string notice;
    if (!backupPath_.empty() && old_.regular) {
      if (IsFolder(backupPath_)) {
        notice = "the old file cannot be kept as " + backupPath_ + ", which is a folder";
      } else if (!Take(WriteStep::Backup, [&] { return KeepOldFile(); })) {
        return Failed("cannot keep the old file as " + backupPath_);
      }
    }
    if (!Take(WriteStep::Rename, [&] { return std::rename(aside_.c_str(), path_.c_str()) == 0; })) {
      return Failed("cannot replace " + path_);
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
    file_.emplace(::open(FolderOf(path_).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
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
  bool Name() {
    if (!named_) named_ = LinkAs("/proc/self/fd/" + std::to_string(file_->Get()), aside_, AT_SYMLINK_FOLLOW);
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

  // A second name for the old file costs nothing and keeps it exactly; where the file system has
  // no such names, a copy written as safely as the new file. Either is made under a name of its
  // own and renamed over the older backup, which stays until then.
  bool KeepOldFile() const {
    const std::string fresh = AsidePathOf(backupPath_);
    RemoveLeftAsides(backupPath_);
    if (LinkAs(path_, fresh)) {
      if (std::rename(fresh.c_str(), backupPath_.c_str()) == 0) return true;
      const int error = errno;
      ::unlink(fresh.c_str());
      errno = error;
      return false;
    }
    if (errno != EPERM && errno != EXDEV && errno != EMLINK && errno != ENOTSUP && errno != ENOSYS) return false;
    // The old file is the program's own, of at most a few hundred kilobytes.
    const WholeFile old = ReadWholeFile(path_, std::numeric_limits<std::size_t>::max());
    if (old.error || !old.regular) {
      errno = old.error ? old.error.value() : EINVAL;
      return false;
    }
    const WriteOutcome copied = ReplaceFileAtomically(backupPath_, old.bytes, {options_.syncToDisk, {}});
    if (!copied.written) errno = EIO;
    return copied.written && ::chmod(backupPath_.c_str(), old_.permissions) == 0;
  }

  bool SyncFolder() const {
    const FileDescriptor folder(::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.Valid() && ::fsync(folder.Get()) == 0;
  }

  WriteOutcome Failed(const std::string& what) {
    file_.reset();
    if (named_) ::unlink(aside_.c_str());
    return {false, what + ": " + error_.message(), error_.message()};
  }

  const std::string& path_;
  const std::string aside_;
  const ReplaceOptions& options_;
  const std::string& backupPath_;
  const OldFile old_;
  std::optional<FileDescriptor> file_;
  bool named_ = false;  // the new file has the aside name, which goes with a failure
  std::error_code error_;
};

}  // namespace

std::string AsidePathOf(const std::string& path) { return path + ".new-" + std::to_string(::getpid()); }

WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run({bytes});
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::initializer_list<std::span<const std::uint8_t>> parts,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run(parts);
}

}  // namespace tavimar::data
