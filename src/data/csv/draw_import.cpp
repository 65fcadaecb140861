#include "data/csv/draw_import.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <utility>

#include "data/csv/csv_records.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/files/file_reader.h"

namespace tavimar::data {
namespace {

// Far more than the longest history takes even with every field quoted, so that a device or pipe
// that never ends (blank lines for ever) is refused instead of read for ever.
constexpr std::size_t kLongestFile = std::size_t{16} << 20;

// "872 (Monday August 4, 1997)".
std::string DatedDraw(int drawIndex) { return std::to_string(drawIndex) + " (" + DrawLongDate(drawIndex) + ")"; }
std::string DrawText(int drawIndex) { return "draw " + DatedDraw(drawIndex); }

std::string NumbersText(const DrawRecord& record) {
  std::string text;
  for (const std::uint8_t n : record.numbers) {
    if (!text.empty()) text += ' ';
    text += std::to_string(n);
  }
  return text;
}

bool SameNumbers(DrawRecord a, DrawRecord b) {
  std::ranges::sort(a.numbers);
  std::ranges::sort(b.numbers);
  return a == b;
}

ImportCheck Refused(std::string error) {
  ImportCheck check;
  check.error = std::move(error);
  return check;
}

// The history in use with the draws of a file that goes on from it.
ImportCheck Continue(const DrawHistory& current, const CsvDraws& parsed) {
  const int count = current.DrawCount();
  const auto lineOf = [&parsed](int drawIndex) {
    return parsed.lines[static_cast<std::size_t>(drawIndex - parsed.firstDraw)];
  };
  if (parsed.firstDraw > count) {
    const int missing = parsed.firstDraw - count;
    const std::string draws =
        missing == 1 ? DrawText(count) + " is missing"
                     : "draws " + DatedDraw(count) + " to " + DatedDraw(parsed.firstDraw - 1) + " are missing";
    return Refused(FaultText({lineOf(parsed.firstDraw), parsed.placeColumn,
                              "the history in use ends with " + DrawText(count - 1) + ", and this file starts with " +
                                  DrawText(parsed.firstDraw) + ": " + draws}));
  }
  std::vector<DrawRecord> draws;
  const int end = parsed.firstDraw + static_cast<int>(parsed.draws.size());
  draws.reserve(static_cast<std::size_t>(std::max(count, end)));
  for (int j = 0; j < count; ++j) draws.push_back(current.Archive(j));
  for (int j = parsed.firstDraw; j < end; ++j) {
    const DrawRecord& record = parsed.draws[static_cast<std::size_t>(j - parsed.firstDraw)];
    if (j >= count) {
      draws.push_back(record);
    } else if (!SameNumbers(record, current.Archive(j))) {
      return Refused(FaultText({lineOf(j), parsed.numbersColumn,
                                "the history in use holds " + DrawText(j) + " as " + NumbersText(current.Archive(j)) +
                                    ", but this file as " + NumbersText(record)}));
    }
  }
  ImportCheck check;
  check.adds = true;
  check.same = end <= count;
  check.fileDraws = static_cast<int>(parsed.draws.size());
  check.replacement = DrawHistory::Replacing(current, std::move(draws));
  return check;
}

}  // namespace

namespace {

// The draws of what `reader` reads, named `name` in what goes wrong; its reading is given up once
// `most` has passed since `start`, where a time is given.
ImportFile ReadDraws(FileReader& reader, const std::string& name, std::optional<std::chrono::seconds> most) {
  const auto start = std::chrono::steady_clock::now();
  std::size_t total = 0;
  std::string error;
  ByteSource source([&](char* into, std::size_t room) -> std::size_t {
    if (!error.empty()) return 0;
    const std::size_t count = reader.Fill(into, room);
    total += count;
    if (reader.NoWriterCame()) {
      const auto seconds = OtherEndWait().count();
      error =
          "no program wrote to " + name + " in " + std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
      return 0;
    }
    if (reader.Error()) {
      error = "cannot read " + name + ": " + reader.Error().message();
    } else if (total > kLongestFile) {
      error = name + " is longer than " + std::to_string(kLongestFile >> 20) + " MiB, more than any draw history takes";
    } else if (most && count > 0 && std::chrono::steady_clock::now() - start > *most) {
      error = "cannot read " + name + ": it did not come whole in " + std::to_string(most->count()) + " seconds";
    }
    return error.empty() ? count : 0;
  });
  CsvDraws parsed = ParseDrawCsv(source);
  if (!error.empty()) return {{}, std::move(error)};
  return {std::move(parsed), {}};
}

}  // namespace

ImportFile ReadImportFile(const std::string& path) {
  const std::string name = path == kStandardStream ? "standard input" : path;
  FileReader reader(path);
  if (!reader.Opened()) return {{}, "cannot open " + name + ": " + reader.Error().message()};
  return ReadDraws(reader, name, std::nullopt);
}

ImportFile ReadHandedFile(const std::string& path, std::chrono::seconds most) {
  FileReader reader(path);
  if (!reader.Opened()) return {{}, "cannot open " + path + ": " + reader.Error().message()};
  if (!reader.Regular()) return {{}, path + " is not a regular file"};
  return ReadDraws(reader, path, most);
}

ImportCheck CheckImport(const DrawHistory& current, CsvDraws parsed) {
  if (!parsed.error.empty()) return Refused(std::move(parsed.error));
  if (parsed.firstDraw > 0) return Continue(current, parsed);
  ImportCheck check;
  check.fileDraws = static_cast<int>(parsed.draws.size());
  check.datedByCalendar = parsed.datedByCalendar;
  DrawHistory replacement = DrawHistory::Replacing(current, std::move(parsed.draws));
  // The same draws make the same bytes: the replacement keeps the reserved bytes of the history
  // it replaces and lays out its ring by the same rule.
  check.same = std::ranges::equal(replacement.ArchiveBytes(), current.ArchiveBytes());
  check.replacement = std::move(replacement);
  return check;
}

}  // namespace tavimar::data
