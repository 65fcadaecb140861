#include "system/data_location.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "version.h"

namespace tavimar::system {
namespace {

// Plain POSIX calls rather than std::filesystem: its code would be the largest part of what
// start-up adds to memory.

// Linux gives up on a chain of links at this length too.
constexpr int kMostLinksFollowed = 40;

// The folder is named by the program, not by the application's name, which is the windows' class.
std::string DefaultFile(const std::string& dataFolder) {
  return dataFolder + "/" + std::string(kProgramName) + "/draws.dat";
}

// The path from the root, or nothing (errno set) when the working folder cannot be found.
std::optional<std::string> Absolute(const std::string& path) {
  if (path.starts_with('/')) return path;
  char here[PATH_MAX];
  if (::getcwd(here, sizeof here) == nullptr) return std::nullopt;
  return std::string(here) + "/" + path;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Why what stands at `path` (following links) cannot be the draw-history file, or empty when it
// can: a regular file, or nothing yet.
std::string WhyNotAFile(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device, not a regular file";
  if (S_ISFIFO(info.st_mode)) return "is a pipe, not a regular file";
  if (S_ISSOCK(info.st_mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

// Where the link at `path` leads, or empty when it is no link.
std::string LinkTarget(const std::string& path) {
  char target[PATH_MAX];
  const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
  if (length <= 0) return {};
  const std::string text(target, static_cast<std::size_t>(length));
  return text.starts_with('/') ? text : FolderOf(path) + "/" + text;
}

// Makes the folder and those above it that are missing; returns why not, or empty.
std::string MakeFolders(const std::string& folder) {
  for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
    const std::string part = folder.substr(0, end);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
    if (end == std::string::npos) break;
  }
  return IsFolder(folder) ? std::string() : std::strerror(ENOTDIR);
}

// Why no file can be made in the folder, or empty. Trying is the only sure test: permission
// bits say nothing about a read-only mount, and nothing at all to root. The probe has one name,
// so that one a kill left behind is the one the next try removes first.
std::string WhyNotWritable(const std::string& folder) {
  const std::string probe = folder + "/.tavimar5-probe";
  ::unlink(probe.c_str());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

// The path with its folder's links resolved, where the folder is there.
std::string WithCanonicalFolder(const std::string& folder, const std::string& name) {
  char canonical[PATH_MAX];
  if (::realpath(folder.c_str(), canonical) == nullptr) return folder + "/" + name;
  return std::string(canonical) + (std::strcmp(canonical, "/") == 0 ? "" : "/") + name;
}

}  // namespace

std::variant<DataLocation, DataLocationError> SettleDataLocation(const std::optional<std::string>& requested,
                                                                 const std::string& dataFolder, DataUse use) {
  if (requested && requested->empty()) return DataLocationError{"--data needs a file name", 2};
  const std::string named = requested ? *requested : DefaultFile(dataFolder);
  std::optional<std::string> absolute = Absolute(named);
  if (!absolute) {
    return DataLocationError{
        "cannot tell where " + named + " is: the working folder cannot be found (" + std::strerror(errno) + ")", 1};
  }
  std::string path = std::move(*absolute);
  for (int links = 0; links < kMostLinksFollowed; ++links) {
    std::string target = LinkTarget(path);
    if (target.empty()) break;
    path = std::move(target);
  }
  while (path.size() > 1 && path.ends_with('/')) path.pop_back();
  const std::string name = NameOf(path);
  // Without --data the program still starts: without the file, with the built-in draws.
  const auto refuse = [&](std::string why, int exitCode) -> std::variant<DataLocation, DataLocationError> {
    if (requested) return DataLocationError{std::move(why), exitCode};
    return DataLocation{path, std::move(why), {}};
  };
  if (name.empty() || name == "." || name == ".." || IsFolder(path)) {
    return refuse(path + " is a folder" + (requested ? "; --data names a file" : ", not a file"), 2);
  }
  if (const std::string why = WhyNotAFile(path); !why.empty()) {
    return refuse(path + " " + why + (requested ? "; --data names a file" : ""), 2);
  }
  const std::string folder = FolderOf(path);
  // A run that only reads makes nothing: a missing folder holds no file, and the built-in draws
  // stand for it.
  if (use == DataUse::Reading) return DataLocation{WithCanonicalFolder(folder, name), {}, {}};
  if (const std::string why = MakeFolders(folder); !why.empty()) {
    return refuse("cannot make the folder " + folder + " for the draw history: " + why, 1);
  }
  char canonical[PATH_MAX];
  if (::realpath(folder.c_str(), canonical) == nullptr) {
    return refuse("cannot find the folder " + folder + ": " + std::strerror(errno), 1);
  }
  DataLocation location{WithCanonicalFolder(canonical, name), {}, {}};
  if (const std::string why = WhyNotWritable(folder); !why.empty()) {
    location.saveProblem = "the folder " + folder + " cannot be written (" + why + ")";
  }
  return location;
}

}  // namespace tavimar::system
