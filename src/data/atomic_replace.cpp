#include "data/atomic_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>

#include "data/file_descriptor.h"

namespace tavimar::data {
namespace {

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// One replacement, step by step; the error of the step that failed makes the reason.
class Replacement {
 public:
  Replacement(const std::string& path, const ReplaceOptions& options)
      : path_(path), aside_(AsidePathOf(path)), options_(options) {}

  WriteOutcome Run(std::span<const std::uint8_t> bytes) {
    if (!Take(WriteStep::Create, [&] { return Create(); })) return Failed("cannot create " + aside_);
    if (!Take(WriteStep::Write, [&] { return WriteAll(bytes); }) ||
        (options_.syncToDisk && !Take(WriteStep::SyncFile, [&] { return ::fsync(file_->Get()) == 0; })) ||
        !Take(WriteStep::Close, [&] { return file_->Close(); })) {
      return Failed("cannot write " + aside_);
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

  bool Create() {
    file_.emplace(::open(aside_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    created_ = file_->Valid();
    return created_;
  }

  bool WriteAll(std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
      const ssize_t count = ::write(file_->Get(), bytes.data(), bytes.size());
      if (count < 0 && errno == EINTR) continue;
      if (count <= 0) {
        if (count == 0) errno = ENOSPC;
        return false;
      }
      bytes = bytes.subspan(static_cast<std::size_t>(count));
    }
    return true;
  }

  bool SyncFolder() const {
    const FileDescriptor folder(::open(FolderOf(path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.Valid() && ::fsync(folder.Get()) == 0;
  }

  WriteOutcome Failed(const std::string& what) {
    file_.reset();
    if (created_) ::unlink(aside_.c_str());
    return {false, what + ": " + error_.message()};
  }

  const std::string& path_;
  const std::string aside_;
  const ReplaceOptions& options_;
  std::optional<FileDescriptor> file_;
  bool created_ = false;
  std::error_code error_;
};

}  // namespace

std::string AsidePathOf(const std::string& path) { return path + ".new"; }

WriteOutcome ReplaceFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                                   const ReplaceOptions& options) {
  return Replacement(path, options).Run(bytes);
}

}  // namespace tavimar::data
