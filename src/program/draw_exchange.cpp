#include "program/draw_exchange.h"

#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "data/built_in_history.h"
#include "data/csv/draw_csv.h"
#include "data/csv/draw_import.h"
#include "data/files/file_reader.h"
#include "data/files/file_writer.h"
#include "data/store_file.h"
#include "program/answer_output.h"
#include "program/history_in_use.h"
#include "shell/doors/history_import.h"
#include "system/channel/instance_channel.h"
#include "system/history_access.h"
#include "system/single_instance.h"
#include "system/standard_error.h"

namespace tavimar::program {
namespace {

using shell::ImportedText;
using shell::NotImportedText;
using shell::RefusedFileText;
using shell::SameHistoryText;

// Tells why, with the exit code of a refusal.
int Refuse(const std::string& why) {
  system::PrintError(why);
  return 2;
}

}  // namespace

int ExportHistory(const std::string& dataFile, const std::string& destination, const system::StandardStreams& streams) {
  if (const std::string refusal = shell::ExportRefusal(destination, dataFile); !refusal.empty()) return Refuse(refusal);
  const std::optional<data::DrawHistory> history =
      HistoryInUse(dataFile, [](std::string_view why) { return "nothing exported: " + std::string(why); });
  if (!history) return 2;
  const std::string csv = data::FormatDrawCsv(*history);
  if (destination == data::kStandardStream) return WriteAnswer(csv, streams);
  const data::WriteOutcome written = data::WriteWholeFile(destination, csv);
  return written.written ? 0 : Refuse(data::WriteFailureText(destination, written));
}

int ImportHistory(const system::DataLocation& data, const std::string& source, const system::StandardStreams& streams) {
  // The whole input first: a pipe that takes its time holds up no copy of the program.
  data::ImportFile read = data::ReadImportFile(source);
  if (!read.error.empty()) return Refuse(NotImportedText(read.error));
  // Held until the import is saved: no copy of the program may run on the file meanwhile, and one
  // that starts is told that this one is busy.
  std::optional<system::SingleInstance> lock;
  if (data.unusable.empty()) lock.emplace(system::LockPathOf(data.file));
  std::optional<system::BusyInstance> busy;
  if (lock && lock->Result() == system::SingleInstance::Outcome::First) busy.emplace(data.file);
  const system::HistoryAccess access = system::SettleHistoryAccess(data, lock ? &*lock : nullptr);
  if (!access.readOnly.empty()) return Refuse(NotImportedText(access.readOnly));

  const std::optional<data::DrawHistory> current = HistoryInUse(data.file, NotImportedText);
  if (!current) return 2;
  const std::string shownSource = source == data::kStandardStream ? "standard input" : source;
  const data::ImportCheck check = data::CheckImport(*current, std::move(read.parsed));
  if (!check.error.empty()) return Refuse(RefusedFileText(shownSource, check.error));
  if (check.same) return WriteAnswer(SameHistoryText(check, shownSource) + "\n", streams);
  const data::WriteOutcome kept = data::StoreFile(data.file).Save(*check.replacement);
  if (!kept.written) return Refuse(NotImportedText(kept.reason));
  if (!kept.notice.empty()) system::PrintError(kept.notice);
  // Saved: an answer that does not get through changes nothing of that.
  return WriteAnswer(ImportedText(check, current->DrawCount()) + "\n", streams) == 0 ? 0 : kSavedButNotTold;
}

}  // namespace tavimar::program
