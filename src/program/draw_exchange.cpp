#include "program/draw_exchange.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "data/built_in_history.h"
#include "data/draw_csv.h"
#include "data/draw_import.h"
#include "data/file_reader.h"
#include "data/file_writer.h"
#include "data/store_file.h"
#include "program/answer_output.h"
#include "shell/history_import.h"
#include "system/standard_error.h"

namespace tavimar::program {
namespace {

using shell::ImportedText;
using shell::NotImportedText;
using shell::RefusedFileText;
using shell::SameHistoryText;

// The history that a run on `dataFile` would use, read without changing anything; none, with
// `nothing` telling the reason on standard error, when the file is there but does not hold a
// sound history.
std::optional<data::DrawHistory> HistoryInUse(const std::string& dataFile,
                                              const std::function<std::string(std::string_view)>& nothing) {
  data::StoredHistory stored = data::ReadStoreFile(dataFile);
  if (stored.missing) return data::BuiltInHistory();
  if (!stored.history) {
    system::PrintError(nothing("the draw-history file " + dataFile + " cannot be used: " + stored.reason));
  }
  return std::move(stored.history);
}

// Tells why, with the exit code of a refusal.
int Refuse(const std::string& why) {
  system::PrintError(why);
  return 2;
}

}  // namespace

int ExportHistory(const std::string& dataFile, const std::string& destination) {
  const std::optional<data::DrawHistory> history =
      HistoryInUse(dataFile, [](std::string_view why) { return "nothing exported: " + std::string(why); });
  if (!history) return 2;
  const data::WriteOutcome written = data::WriteWholeFile(destination, data::FormatDrawCsv(*history));
  return written.written ? 0 : Refuse(data::WriteFailureText(destination, written));
}

int ImportHistory(const std::string& dataFile, const std::string& source, const std::string& refusal) {
  if (!refusal.empty()) return Refuse(NotImportedText(refusal));
  data::ImportFile read = data::ReadImportFile(source);
  if (!read.error.empty()) return Refuse(NotImportedText(read.error));
  const std::optional<data::DrawHistory> current = HistoryInUse(dataFile, NotImportedText);
  if (!current) return 2;
  const std::string shownSource = source == data::kStandardStream ? "standard input" : source;
  const data::ImportCheck check = data::CheckImport(*current, std::move(read.parsed));
  if (!check.error.empty()) return Refuse(RefusedFileText(shownSource, check.error));
  if (check.same) return WriteAnswer(SameHistoryText(check, shownSource) + "\n");
  const data::WriteOutcome kept = data::StoreFile(dataFile).Save(*check.replacement);
  if (!kept.written) return Refuse(NotImportedText(kept.reason));
  return WriteAnswer(ImportedText(check, current->DrawCount()) + "\n");
}

}  // namespace tavimar::program
