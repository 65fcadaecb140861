#include "system/channel/channel_place.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "data/files/file_descriptor.h"
#include "data/files/path.h"
#include "version.h"

namespace tavimar::system {
namespace {

// FNV-1a, 64 bits: the same path gives the same name in every copy, and two paths one name
// practically never.
std::string HashOf(const std::string& text) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3u;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  return hex;
}

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The problem of the folder at `path`, made first where `make` says so.
std::string FolderProblem(const std::string& path, unsigned user, bool make) {
  if (make && ::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
    return "cannot make the folder " + path + ": " + data::ErrorText(errno);
  }
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return "cannot use the folder " + path + ": " + data::ErrorText(errno);
  return PrivateFolderProblem(path, status.st_mode, status.st_uid, user);
}

}  // namespace

ChannelFolders ChannelFoldersOfEnvironment() {
  const std::string temporary = Variable("TMPDIR");
  return {Variable("XDG_RUNTIME_DIR"), temporary.empty() ? "/tmp" : temporary, ::geteuid()};
}

std::string PrivateFolderProblem(const std::string& path, unsigned mode, unsigned owner, unsigned user) {
  if (!S_ISDIR(mode)) return path + " is not a folder";
  if (owner != user) return "the folder " + path + " is another user's";
  if ((mode & 077) != 0) return "others may enter the folder " + path;
  return {};
}

ChannelPlace InstanceChannelPlace(const std::string& dataFile, const ChannelFolders& folders, bool make) {
  const std::string program(kProgramName);
  const std::string name = HashOf(dataFile) + ".socket";
  if (!folders.runtime.empty()) {
    // The session's own folder: made by the system, never by the program.
    std::string problem = FolderProblem(folders.runtime, folders.user, false);
    return {data::Path(folders.runtime).Joined(program + "-" + name).Text(), std::move(problem)};
  }
  const std::string own = data::Path(folders.temporary).Joined(program + "-" + std::to_string(folders.user)).Text();
  std::string problem = FolderProblem(own, folders.user, make);
  return {data::Path(own).Joined(name).Text(), std::move(problem)};
}

}  // namespace tavimar::system
