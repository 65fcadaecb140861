#pragma once

#include <string>
#include <utility>

#include "data/store_file.h"
#include "qt/windows/user_message.h"
#include "shell/history_saver.h"

namespace tavimar::qt {

// The draw-history file of the desktop program: read once at start-up, written each time a draw
// is saved.
class HistoryFile final : public shell::HistorySaver {
 public:
  HistoryFile(std::string path, MessageOutput output);

  // The history to start with: the file's, or the built-in one when there is no file or it cannot
  // be used, in which case the user is told why and where the file was put.
  data::DrawHistory Load();
  // From now on the file is only read: a save is refused with `why`.
  void MakeReadOnly(std::string why) { file_.MakeReadOnly(std::move(why)); }
  // What a save has to tell though it kept the draws (no backup could be kept) is told here.
  data::WriteOutcome Save(const data::DrawHistory& history) override;

 private:
  data::StoreFile file_;
  MessageOutput output_;
};

}  // namespace tavimar::qt
