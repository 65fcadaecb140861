#include "system/data_location.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "data/files/path.h"
#include "version.h"

namespace tavimar::system {
namespace {

using data::Path;

// Linux gives up on a chain of links at this length too.
constexpr int kMostLinksFollowed = 40;

// The folder is named by the program, not by the application's name, which is the windows' class.
Path DefaultFile(const std::string& dataFolder) {
  return Path(dataFolder).Joined(std::string(kProgramName) + "/draws.dat");
}

// Why what stands at `path` (following links) cannot be the draw-history file, or empty when it
// can: a regular file, or nothing yet.
std::string WhyNotAFile(const Path& path) {
  struct stat info {};
  if (::stat(path.Text().c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
  if (S_ISDIR(info.st_mode)) return "is a folder";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device, not a regular file";
  if (S_ISFIFO(info.st_mode)) return "is a pipe, not a regular file";
  if (S_ISSOCK(info.st_mode)) return "is a socket, not a regular file";
  return "is not a regular file";
}

// Makes the folder and those above it that are missing; returns why not, or empty.
std::string MakeFolders(const Path& folder) {
  const std::string& text = folder.Text();
  for (std::size_t end = text.find('/', 1);; end = text.find('/', end + 1)) {
    const std::string part = text.substr(0, end);
    if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
    if (end == std::string::npos) break;
  }
  return folder.IsFolder() ? std::string() : std::strerror(ENOTDIR);
}

// Why no file can be made in the folder, or empty. Trying is the only sure test: permission
// bits say nothing about a read-only mount, and nothing at all to root. The probe has one name,
// so that one a kill left behind is the one the next try removes first.
std::string WhyNotWritable(const Path& folder) {
  const std::string probe = folder.Joined(".tavimar5-probe").Text();
  ::unlink(probe.c_str());
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace

std::variant<DataLocation, DataLocationError> SettleDataLocation(const std::optional<std::string>& requested,
                                                                 const std::string& dataFolder, DataUse use) {
  if (requested && requested->empty()) return DataLocationError{"--data needs a file name", 2};
  const Path named = requested ? Path(*requested) : DefaultFile(dataFolder);
  std::optional<Path> absolute = named.FromRoot();
  if (!absolute) {
    return DataLocationError{
        "cannot tell where " + named.Text() + " is: the working folder cannot be found (" + std::strerror(errno) + ")",
        1};
  }
  std::string text = absolute->Text();
  for (int links = 0; links < kMostLinksFollowed; ++links) {
    std::optional<Path> target = Path(text).LinkTarget();
    if (!target) break;
    text = target->Text();
  }
  while (text.size() > 1 && text.ends_with('/')) text.pop_back();
  const Path path(std::move(text));
  const std::string name = path.Name();
  // Without --data the program still starts: without the file, with the built-in draws.
  const auto refuse = [&](std::string why, int exitCode) -> std::variant<DataLocation, DataLocationError> {
    if (requested) return DataLocationError{std::move(why), exitCode};
    return DataLocation{path.Text(), std::move(why), {}};
  };
  if (name.empty() || name == "." || name == ".." || path.IsFolder()) {
    return refuse(path.Text() + " is a folder" + (requested ? "; --data names a file" : ", not a file"), 2);
  }
  if (const std::string why = WhyNotAFile(path); !why.empty()) {
    return refuse(path.Text() + " " + why + (requested ? "; --data names a file" : ""), 2);
  }
  const Path folder = path.Folder();
  // A run that only reads makes nothing: a missing folder holds no file, and the built-in draws
  // stand for it; its path is resolved as far as it is there.
  if (use == DataUse::Reading) return DataLocation{path.Canonical().value_or(path).Text(), {}, {}};
  if (const std::string why = MakeFolders(folder); !why.empty()) {
    return refuse("cannot make the folder " + folder.Text() + " for the draw history: " + why, 1);
  }
  const std::optional<Path> canonical = path.Canonical();
  if (!canonical) return refuse("cannot find the folder " + folder.Text() + ": " + std::strerror(errno), 1);
  DataLocation location{canonical->Text(), {}, {}};
  if (const std::string why = WhyNotWritable(folder); !why.empty()) {
    location.saveProblem = "the folder " + folder.Text() + " cannot be written (" + why + ")";
  }
  return location;
}

}  // namespace tavimar::system
