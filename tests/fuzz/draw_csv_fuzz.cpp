// Any bytes as a file of draws to import: read whole or in pieces of 1, 7 and 4096 bytes, they give
// the same draws or the same fault, and a fault is named by its line and column. The draws of a
// file that is accepted (added to the built-in history when the file goes on from it) are that
// history's, and written out by the export and read back they are the same draws again.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "data/built_in_history.h"
#include "data/csv/draw_csv.h"
#include "data/csv/draw_import.h"

namespace {

using namespace tavimar::data;

void Check(bool holds) {
  if (!holds) std::abort();
}

CsvDraws InPieces(std::string_view text, std::size_t pieceBytes) {
  ByteSource source = ByteSource::OfText(text, pieceBytes);
  return ParseDrawCsv(source);
}

bool Same(const CsvDraws& a, const CsvDraws& b) {
  return a.draws == b.draws && a.firstDraw == b.firstDraw && a.datedByCalendar == b.datedByCalendar &&
         a.lines == b.lines && a.placeColumn == b.placeColumn && a.numbersColumn == b.numbersColumn &&
         a.error == b.error;
}

bool SameNumbers(DrawRecord a, DrawRecord b) {
  std::ranges::sort(a.numbers);
  std::ranges::sort(b.numbers);
  return a == b;
}

std::vector<DrawRecord> DrawsOf(const DrawHistory& history) {
  std::vector<DrawRecord> draws;
  for (int j = 0; j < history.DrawCount(); ++j) draws.push_back(history.Archive(j));
  return draws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const CsvDraws parsed = ParseDrawCsv(text);
  for (const std::size_t pieceBytes : {1, 7, 4096}) Check(Same(InPieces(text, pieceBytes), parsed));
  const auto named = [](const std::string& error) { return error.starts_with("line ") && error.ends_with(")"); };
  if (!parsed.error.empty()) {
    Check(parsed.draws.empty() && named(parsed.error));
    return 0;
  }
  Check(!parsed.draws.empty() && parsed.lines.size() == parsed.draws.size());
  Check(std::ranges::all_of(parsed.draws, IsValidDraw));

  static const DrawHistory builtIn = BuiltInHistory();
  const ImportCheck check = CheckImport(builtIn, parsed);
  if (!check.error.empty()) {
    Check(!check.replacement && parsed.firstDraw > 0 && named(check.error));
    return 0;
  }
  const DrawHistory& history = *check.replacement;
  Check(check.adds == (parsed.firstDraw > 0));
  // Each draw of the file stands in the history, with its numbers in the file's order where the
  // file adds it.
  for (std::size_t k = 0; k < parsed.draws.size(); ++k) {
    const int j = parsed.firstDraw + static_cast<int>(k);
    const DrawRecord& stored = history.Archive(j);
    Check(check.adds && j < builtIn.DrawCount() ? SameNumbers(stored, parsed.draws[k]) : stored == parsed.draws[k]);
  }
  const CsvDraws again = ParseDrawCsv(FormatDrawCsv(history));
  Check(again.error.empty() && again.firstDraw == 0 && again.draws == DrawsOf(history));
  return 0;
}
