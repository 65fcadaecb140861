#include "qt/data_location.h"

#include <unistd.h>

#include <QStandardPaths>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace tavimar::qt {
namespace {

namespace fs = std::filesystem;

// Linux gives up on a chain of links at this length too.
constexpr int kMostLinksFollowed = 40;

fs::path DefaultFile() {
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) / "draws.dat";
}

// Why no file can be made in the folder, or empty. Trying is the only sure test: permission
// bits say nothing about a read-only mount, and nothing at all to root.
std::string WhyNotWritable(const fs::path& folder) {
  std::string probe = (folder / ".tavimar5-probe-XXXXXX").string();
  const int fd = ::mkstemp(probe.data());
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  ::unlink(probe.c_str());
  return {};
}

}  // namespace

std::variant<DataLocation, DataLocationError> SettleDataLocation(const std::optional<std::string>& requested) {
  if (requested && requested->empty()) return DataLocationError{"--data needs a file name", 2};
  fs::path path = fs::absolute(requested ? fs::path(*requested) : DefaultFile());
  std::error_code error;
  for (int links = 0; links < kMostLinksFollowed && fs::is_symlink(path, error); ++links) {
    path = fs::absolute(path.parent_path() / fs::read_symlink(path, error));
  }
  if (!path.has_filename() || fs::is_directory(path, error)) {
    return DataLocationError{path.string() + " is a folder; --data names a file", 2};
  }
  const fs::path folder = path.parent_path();
  fs::create_directories(folder, error);
  if (error) {
    return DataLocationError{"cannot make the folder " + folder.string() + " for the draw history: " + error.message(),
                             1};
  }
  DataLocation location{(fs::canonical(folder, error) / path.filename()).string(), {}};
  if (error) return DataLocationError{"cannot find the folder " + folder.string() + ": " + error.message(), 1};
  if (const std::string why = WhyNotWritable(folder); !why.empty()) {
    location.saveProblem = "the folder " + folder.string() + " cannot be written (" + why + ")";
  }
  return location;
}

}  // namespace tavimar::qt
