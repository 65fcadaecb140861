#include "program/draw_exchange.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

#include "data/atomic_replace.h"
#include "data/built_in_history.h"
#include "data/draw_csv.h"
#include "data/store_file.h"

namespace tavimar::program {
namespace {

std::string WriteStream(std::string_view text, std::FILE* stream) {
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return {};
  return std::strerror(errno);
}

}  // namespace

std::string WriteExport(std::string_view text, const std::string& destination, std::FILE* standardOutput) {
  if (destination == "-") {
    const std::string failure = WriteStream(text, standardOutput);
    return failure.empty() ? failure : "cannot write to standard output: " + failure;
  }
  std::string path = destination;
  struct stat info {};
  if (::stat(destination.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return "cannot write " + destination + ": it is a folder";
    if (!S_ISREG(info.st_mode)) {
      // Renaming a file over a device or a pipe would replace it.
      std::FILE* device = std::fopen(destination.c_str(), "w");
      if (device == nullptr) return "cannot open " + destination + ": " + std::strerror(errno);
      std::string failure = WriteStream(text, device);
      if (std::fclose(device) != 0 && failure.empty()) failure = std::strerror(errno);
      return failure.empty() ? failure : "cannot write " + destination + ": " + failure;
    }
    // The file a link leads to is replaced, not the link.
    char resolved[PATH_MAX];
    if (::realpath(destination.c_str(), resolved) != nullptr) path = resolved;
  }
  const data::WriteOutcome outcome = data::ReplaceFileAtomically(
      path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  return outcome.written ? std::string() : "cannot write " + destination + " (" + outcome.reason + ")";
}

int ExportHistory(const std::string& dataFile, const std::string& destination) {
  data::StoredHistory stored = data::ReadStoreFile(dataFile);
  if (!stored.missing && !stored.history) {
    std::fprintf(stderr, "tavimar5: nothing exported: the draw-history file %s cannot be used: %s\n",
                 dataFile.c_str(), stored.reason.c_str());
    return 2;
  }
  const std::string csv = data::FormatDrawCsv(stored.history ? *stored.history : data::BuiltInHistory());
  if (const std::string failure = WriteExport(csv, destination, stdout); !failure.empty()) {
    std::fprintf(stderr, "tavimar5: %s\n", failure.c_str());
    return 2;
  }
  return 0;
}

}  // namespace tavimar::program
