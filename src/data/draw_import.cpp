#include "data/draw_import.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "data/file_reader.h"

namespace tavimar::data {
namespace {

// Far more than the longest history takes even with every field quoted, so that a device or pipe
// that never ends (blank lines for ever) is refused instead of read for ever.
constexpr std::size_t kLongestFile = std::size_t{16} << 20;
constexpr std::size_t kPieceBytes = 65536;

}  // namespace

ImportFile ReadImportFile(const std::string& path) {
  const std::string name = path == kStandardStream ? "standard input" : path;
  FileReader reader(path);
  if (!reader.Opened()) return {{}, "cannot open " + name + ": " + reader.Error().message()};
  // The pieces pass through one small buffer, which stays in the cache and needs no fresh memory;
  // it grows only for a line longer than it, which a quoted field can make.
  std::string buffer(kPieceBytes, '\0');
  std::size_t total = 0;
  std::string error;
  // The unread end of the last piece moved to the front, then as much more as the buffer holds.
  const MoreText more = [&](std::string_view unread) -> TextPiece {
    const std::size_t size = unread.size();
    if (size > 0) std::memmove(buffer.data(), unread.data(), size);  // the first call has nothing unread
    if (size == buffer.size()) buffer.resize(2 * size);
    const std::size_t count = reader.Fill(buffer.data() + size, buffer.size() - size);
    total += count;
    const std::string_view piece(buffer.data(), size + count);
    if (reader.NoWriterCame()) {
      error = "no program wrote to " + name + " in " + std::to_string(kOtherEndSeconds) + " seconds";
      return {piece, true};
    }
    if (reader.Error()) {
      error = "cannot read " + name + ": " + reader.Error().message();
      return {piece, true};
    }
    if (total > kLongestFile) {
      error = name + " is longer than " + std::to_string(kLongestFile >> 20) + " MiB, more than any draw history takes";
      return {piece, true};
    }
    return {piece, reader.Ended()};
  };
  CsvDraws parsed = ParseDrawCsv(more({}), more);
  if (!error.empty()) return {{}, std::move(error)};
  return {std::move(parsed), {}};
}

ImportCheck CheckImport(const DrawHistory& current, CsvDraws parsed) {
  if (!parsed.error.empty()) return {std::nullopt, false, std::move(parsed.error)};
  DrawHistory replacement = DrawHistory::Replacing(current, std::move(parsed.draws));
  // The same draws make the same bytes: the replacement keeps the reserved bytes of the history
  // it replaces and lays out its ring by the same rule.
  const bool same = std::ranges::equal(replacement.ArchiveBytes(), current.ArchiveBytes());
  return {std::move(replacement), same, {}};
}

}  // namespace tavimar::data
