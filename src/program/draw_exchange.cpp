#include "program/draw_exchange.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "data/atomic_replace.h"
#include "data/built_in_history.h"
#include "data/draw_csv.h"
#include "data/store_file.h"
#include "shell/history_import.h"

namespace tavimar::program {
namespace {

using shell::CheckImport;
using shell::ImportCheck;
using shell::ImportedText;
using shell::ImportFile;
using shell::NotImportedText;
using shell::ReadImportFile;
using shell::RefusedFileText;
using shell::SameHistoryText;

std::string WriteStream(std::string_view text, std::FILE* stream) {
  if (std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0) return {};
  return std::strerror(errno);
}

// The history that a run on `dataFile` would use, read without changing anything; none, with
// `nothing` telling the reason on standard error, when the file is there but does not hold a
// sound history.
std::optional<data::DrawHistory> HistoryInUse(const std::string& dataFile,
                                              const std::function<std::string(std::string_view)>& nothing) {
  data::StoredHistory stored = data::ReadStoreFile(dataFile);
  if (stored.missing) return data::BuiltInHistory();
  if (!stored.history) {
    const std::string why = "the draw-history file " + dataFile + " cannot be used: " + stored.reason;
    std::fprintf(stderr, "tavimar5: %s\n", nothing(why).c_str());
  }
  return std::move(stored.history);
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
  const std::optional<data::DrawHistory> history =
      HistoryInUse(dataFile, [](std::string_view why) { return "nothing exported: " + std::string(why); });
  if (!history) return 2;
  const std::string csv = data::FormatDrawCsv(*history);
  if (const std::string failure = WriteExport(csv, destination, stdout); !failure.empty()) {
    std::fprintf(stderr, "tavimar5: %s\n", failure.c_str());
    return 2;
  }
  return 0;
}

int ImportHistory(const std::string& dataFile, const std::string& source, const std::string& refusal) {
  const auto refuse = [](const std::string& text) {
    std::fprintf(stderr, "tavimar5: %s\n", text.c_str());
    return 2;
  };
  if (!refusal.empty()) return refuse(NotImportedText(refusal));
  ImportFile read = ReadImportFile(source);
  if (!read.error.empty()) return refuse(NotImportedText(read.error));
  const std::optional<data::DrawHistory> current = HistoryInUse(dataFile, NotImportedText);
  if (!current) return 2;
  const std::string shownSource = source == "-" ? "standard input" : source;
  const ImportCheck check = CheckImport(*current, std::move(read.parsed));
  if (!check.error.empty()) return refuse(RefusedFileText(shownSource, check.error));
  if (check.same) {
    std::printf("%s\n", SameHistoryText(shownSource, current->DrawCount()).c_str());
    return 0;
  }
  const data::WriteOutcome kept = data::StoreFile(dataFile).Save(*check.replacement);
  if (!kept.written) return refuse(NotImportedText(kept.reason));
  std::printf("%s\n", ImportedText(check.replacement->DrawCount(), current->DrawCount()).c_str());
  return 0;
}

}  // namespace tavimar::program
