#include "shell/history_import.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "data/draw_csv.h"
#include "data/draw_store.h"
#include "data/file_descriptor.h"

namespace tavimar::shell {
namespace {

// Far more than the longest history takes even with every field quoted, so that a device or pipe
// that never ends (blank lines for ever) is refused instead of read for ever.
constexpr std::size_t kLongestFile = std::size_t{16} << 20;
constexpr std::size_t kPieceBytes = 65536;

std::string Draws(int count) { return data::CountText(count) + (count == 1 ? " draw" : " draws"); }

}  // namespace

ImportCheck CheckImport(const data::DrawHistory& current, data::CsvDraws parsed) {
  if (!parsed.error.empty()) return {std::nullopt, false, std::move(parsed.error)};
  data::DrawHistory replacement = data::DrawHistory::Replacing(current, std::move(parsed.draws));
  // The same draws make the same bytes: the replacement keeps the reserved bytes of the history
  // it replaces and lays out its ring by the same rule.
  const bool same = std::ranges::equal(replacement.ArchiveBytes(), current.ArchiveBytes());
  return {std::move(replacement), same, {}};
}

ImportFile ReadImportFile(const std::string& path) {
  const bool standardInput = path == "-";
  const std::string name = standardInput ? "standard input" : path;
  std::optional<data::FileDescriptor> opened;
  if (!standardInput) {
    opened.emplace(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!opened->Valid()) return {{}, "cannot open " + name + ": " + std::strerror(errno)};
  }
  const int fd = standardInput ? STDIN_FILENO : opened->Get();
  // The pieces pass through one small buffer, which stays in the cache and needs no fresh memory;
  // it grows only for a line longer than it, which a quoted field can make.
  std::string buffer(kPieceBytes, '\0');
  std::size_t total = 0;
  std::string error;
  // The unread end of the last piece moved to the front, then as much more as the buffer holds.
  const data::MoreText more = [&](std::string_view unread) -> data::TextPiece {
    std::size_t size = unread.size();
    if (size > 0) std::memmove(buffer.data(), unread.data(), size);  // the first call has nothing unread
    if (size == buffer.size()) buffer.resize(2 * size);
    while (size < buffer.size()) {
      const ssize_t count = ::read(fd, buffer.data() + size, buffer.size() - size);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0) {
        error = "cannot read " + name + ": " + std::strerror(errno);
        return {std::string_view(buffer.data(), size), true};
      }
      if (count == 0) return {std::string_view(buffer.data(), size), true};
      size += static_cast<std::size_t>(count);
      total += static_cast<std::size_t>(count);
      if (total > kLongestFile) {
        error =
            name + " is longer than " + std::to_string(kLongestFile >> 20) + " MiB, more than any draw history takes";
        return {std::string_view(buffer.data(), size), true};
      }
    }
    return {std::string_view(buffer.data(), size), false};
  };
  data::CsvDraws parsed = data::ParseDrawCsv(more({}), more);
  if (!error.empty()) return {{}, std::move(error)};
  return {std::move(parsed), {}};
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
