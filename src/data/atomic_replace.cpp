#include "data/atomic_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <limits>
#include <optional>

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
    if (!Take(WriteStep::Create, [&] { return Create(); })) return Failed("cannot create " + aside_);
    if (!Take(WriteStep::Write,
              [&] { return std::ranges::all_of(parts, [&](auto part) { return WriteAll(*file_, part); }); }) ||
        (options_.syncToDisk && !Take(WriteStep::SyncFile, [&] { return ::fsync(file_->Get()) == 0; })) ||
        !Take(WriteStep::Close, [&] { return file_->Close(); })) {
      return Failed("cannot write " + aside_);
    }
    if (!backupPath_.empty() && old_.regular && !Take(WriteStep::Backup, [&] { return KeepOldFile(); })) {
      return Failed("cannot keep the old file as " + backupPath_);
    }
    if (!Take(WriteStep::Rename, [&] { return std::rename(aside_.c_str(), path_.c_str()) == 0; })) {
      return Failed("cannot replace " + path_);
    }
    // The new file is in place, whole. Should the folder's sync fail, a power loss could at worst
    // bring back the old file, also whole.
    if (options_.syncToDisk) Take(WriteStep::SyncFolder, [&] { return SyncFolder(); });
    return {true, {}};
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

  // Never through a link, never into a file that is there already: only this process's new file
  // receives the bytes. What a crash left under the name is no one's and goes first.
  bool Create() {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    const mode_t mode = old_.regular ? old_.permissions : kNewFileMode;
    file_.emplace(::open(aside_.c_str(), kFlags, mode));
    if (!file_->Valid() && errno == EEXIST && ::unlink(aside_.c_str()) == 0) {
      file_.emplace(::open(aside_.c_str(), kFlags, mode));
    }
    created_ = file_->Valid();
    // open() leaves out what the umask forbids; the new file is to have the old one's permissions.
    return created_ && (!old_.regular || ::fchmod(file_->Get(), old_.permissions) == 0);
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
  // no such names, a copy written as safely as the new file.
  bool KeepOldFile() const {
    if (::unlink(backupPath_.c_str()) != 0 && errno != ENOENT) return false;
    if (::link(path_.c_str(), backupPath_.c_str()) == 0) return true;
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
    if (created_) ::unlink(aside_.c_str());
    return {false, what + ": " + error_.message(), error_.message()};
  }

  const std::string& path_;
  const std::string aside_;
  const ReplaceOptions& options_;
  const std::string& backupPath_;
  const OldFile old_;
  std::optional<FileDescriptor> file_;
  bool created_ = false;
  std::error_code error_;
};

}  // namespace

std::string AsidePathOf(const std::string& path) { return path + ".new"; }

WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run({bytes});
}

WriteOutcome ReplaceFileAtomically(const std::string& path, std::initializer_list<std::span<const std::uint8_t>> parts,
                                   const ReplaceOptions& options, const std::string& backupPath) {
  return Replacement(path, options, backupPath).Run(parts);
}

}  // namespace tavimar::data
