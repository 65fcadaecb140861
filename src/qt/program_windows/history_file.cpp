#include "qt/program_windows/history_file.h"

#include <QApplication>
#include <QFile>
#include <utility>

namespace tavimar::qt {

HistoryFile::HistoryFile(std::string path, MessageOutput output) : file_(std::move(path)), output_(output) {}

data::DrawHistory HistoryFile::Load() {
  data::LoadedHistory loaded = file_.Load();
  // The message names the file as the system does: in the encoding of file names.
  if (!loaded.problem.empty()) TellAndWait(output_, QFile::decodeName(loaded.problem.c_str()));
  return std::move(loaded.history);
}

data::WriteOutcome HistoryFile::Save(const data::DrawHistory& history) {
  data::WriteOutcome saved = file_.Save(history);
  if (!saved.notice.empty()) Tell(output_, QFile::decodeName(saved.notice.c_str()), QApplication::activeWindow());
  return saved;
}

}  // namespace tavimar::qt
