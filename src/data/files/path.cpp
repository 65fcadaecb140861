#include "data/files/path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

namespace tavimar::data {
namespace {

// What the system gives back in memory of its own: realpath and getcwd asked for a path of any
// length.
struct FreeText {
  void operator()(char* text) const { std::free(text); }
};
using SystemText = std::unique_ptr<char, FreeText>;

}  // namespace

Path Path::Folder() const {
  const std::size_t slash = text_.find_last_of('/');
  if (slash == std::string::npos) return Path(".");
  return Path(slash == 0 ? std::string("/") : text_.substr(0, slash));
}

std::string Path::Name() const { return text_.substr(text_.find_last_of('/') + 1); }

Path Path::Joined(std::string_view name) const {
  std::string joined = text_;
  if (!joined.ends_with('/')) joined += '/';
  return Path(joined.append(name));
}

Path Path::Beside(std::string_view target) const {
  const std::size_t slash = text_.find_last_of('/');
  if (target.starts_with('/') || slash == std::string::npos) return Path(std::string(target));
  return Path(text_.substr(0, slash + 1).append(target));
}

std::optional<Path> Path::FromRoot() const {
  if (text_.starts_with('/')) return *this;
  const SystemText here(::getcwd(nullptr, 0));
  if (here == nullptr) return std::nullopt;
  return Path(here.get()).Joined(text_);
}

std::optional<Path> Path::Canonical() const {
  const std::string name = Name();
  const bool whole = name.empty() || name == "." || name == "..";
  // The folder with a slash after it: realpath takes a file in its place for none.
  const SystemText resolved(::realpath((whole ? text_ : Folder().Joined("").text_).c_str(), nullptr));
  if (resolved == nullptr) return std::nullopt;
  const Path folder(resolved.get());
  return whole ? folder : folder.Joined(name);
}

std::optional<Path> Path::LinkTarget() const {
  // A link's target is as long as the link says; the buffer grows until it holds it whole.
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlink(text_.c_str(), target.data(), target.size());
    if (length < 0) return std::nullopt;
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return Beside(target);
    }
    target.resize(target.size() * 2);
  }
}

bool Path::IsFolder() const {
  struct stat status {};
  return ::stat(text_.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool Path::EntryIsFolder() const {
  struct stat status {};
  return ::lstat(text_.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

}  // namespace tavimar::data
