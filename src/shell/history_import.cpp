#include "shell/history_import.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <utility>

#include "data/draw_csv.h"
#include "data/draw_store.h"

namespace tavimar::shell {
namespace {

// Far more than the longest history takes even with every field quoted, so that a device that
// never ends (/dev/zero) is refused instead of filling the memory.
constexpr std::size_t kLongestFile = std::size_t{16} << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string Draws(int count) { return data::CountText(count) + (count == 1 ? " draw" : " draws"); }

}  // namespace

ImportCheck CheckImport(const data::DrawHistory& current, std::string_view csv) {
  data::CsvDraws parsed = data::ParseDrawCsv(csv);
  if (!parsed.error.empty()) return {std::nullopt, false, std::move(parsed.error)};
  data::DrawHistory replacement = data::DrawHistory::Replacing(current, std::move(parsed.draws));
  const bool same = replacement.ToBlock() == current.ToBlock();
  return {std::move(replacement), same, {}};
}

ImportText ReadImportFile(const std::string& path) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : path;
  std::unique_ptr<std::FILE, FileCloser> opened;
  if (!standardInput) {
    opened.reset(std::fopen(path.c_str(), "rb"));
    if (!opened) return {{}, "cannot open " + name + ": " + std::strerror(errno)};
  }
  std::FILE* file = standardInput ? stdin : opened.get();
  ImportText read;
  char buffer[65536];
  for (;;) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, file);
    read.text.append(buffer, count);
    if (read.text.size() > kLongestFile) {
      return {{}, name + " is longer than " + std::to_string(kLongestFile >> 20) + " MiB, more than any draw history takes"};
    }
    if (count < sizeof buffer) break;
  }
  if (std::ferror(file)) return {{}, "cannot read " + name + ": " + std::strerror(errno)};
  return read;
}

std::string ImportedText(int drawCount, int before) {
  const int more = drawCount - before;
  const std::string change = more > 0   ? data::CountText(more) + " more than before"
                             : more < 0 ? data::CountText(-more) + " fewer than before"
                                        : "as many as before";
  return "imported " + Draws(drawCount) + " (" + change + ")";
}

std::string NotImportedText(std::string_view why) { return "nothing imported: " + std::string(why); }

std::string RefusedFileText(std::string_view fileName, std::string_view fault) {
  return "nothing imported from " + std::string(fileName) + ": " + std::string(fault);
}

std::string SameHistoryText(std::string_view fileName, int drawCount) {
  return NotImportedText("the " + Draws(drawCount) + " of " + std::string(fileName) +
                         " are the history in use already");
}

std::string ReplaceQuestion(int before, int after, std::string_view fileName, std::string_view backupName) {
  return "Replace the " + Draws(before) + " with the " + Draws(after) + " of " + std::string(fileName) +
         "? The current history is kept as " + std::string(backupName) + ".";
}

std::optional<std::string> ApplyImport(AppState& state, data::DrawHistory replacement) {
  if (state.historySaver != nullptr) {
    const data::WriteOutcome kept = state.historySaver->Save(replacement);
    if (!kept.written) return kept.reason;
  }
  state.store = data::DrawStore(std::move(replacement));
  return std::nullopt;
}

}  // namespace tavimar::shell
