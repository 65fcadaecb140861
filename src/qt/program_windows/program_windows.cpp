#include "qt/program_windows/program_windows.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <utility>

#include "data/built_in_history.h"
#include "qt/program_windows/signal_listener.h"

namespace tavimar::qt {

ProgramWindows::ProgramWindows(const system::DataLocation& data, system::HistoryAccess access,
                               system::InstanceServer* channel, MessageOutput output,
                               const system::ProcessSignals& processSignals)
    : data_(data), channel_(channel), output_(output), access_(std::move(access)) {
  // While the windows are not up yet by ending what waits (a box of the notices), afterwards by
  // closing the main window at once: no question about a draw being entered.
  ListenToSignals(answering_, processSignals, [this] {
    if (shell_) {
      shell_->CloseMainWindow();
    } else {
      QCoreApplication::exit(0);
    }
  });
  if (channel_ == nullptr) return;
  ListenToInstances(answering_, *channel_, [this](const system::ServedRequest& served, InstanceReply reply) {
    if (platform_) platform_->BringToFront(served.activationToken);
    if (served.request != system::InstanceRequest::Open) return reply(system::InstanceAnswer::Shown);
    handOver_.Offer(served.file, [reply = std::move(reply)](HandOver::Outcome outcome) {
      using enum shell::HandedFiles::Outcome;
      reply(outcome == Asked     ? system::InstanceAnswer::Asked
            : outcome == Waiting ? system::InstanceAnswer::Waiting
                                 : system::InstanceAnswer::Busy);
    });
  });
}

ProgramWindows::~ProgramWindows() = default;

bool ProgramWindows::Open(const shell::HandlerTable& handlers, const shell::ScreenCatalog& catalog,
                          shell::StatisticsSource& statistics) {
  for (const std::string& notice : access_.notices) {
    TellAndWait(output_, QFile::decodeName(notice.c_str()));
    if (system::ProcessSignals::EndRequested()) return false;
  }
  historyFile_.emplace(data_.file, output_);
  if (!access_.readOnly.empty()) historyFile_->MakeReadOnly(access_.readOnly);
  state_.emplace(data::DrawStore(access_.useFile ? historyFile_->Load() : data::BuiltInHistory()));
  state_->historySaver = &*historyFile_;
  if (system::ProcessSignals::EndRequested()) return false;  // while a box said what was wrong with the file
  platform_.emplace();
  platform_->AcceptHistoryDrops(data_.file);
  shell_.emplace(*state_, handlers, catalog, *platform_);
  platform_->Attach(*shell_);
  actions_.emplace(*shell_, *platform_, data_.file, statistics);
  shell_->Start();
  // Files handed over meanwhile are asked about one at a time from now on.
  handOver_.Attach(*shell_, *platform_, *actions_);
  return true;
}

void ProgramWindows::Offer(const std::string& path, std::function<void()> asked) {
  handOver_.Offer(path, [asked = std::move(asked)](HandOver::Outcome) {
    if (asked) asked();
  });
}

int ProgramWindows::Exec() {
  const int ended = QApplication::exec();
  handOver_.Detach();
  return ended;
}

}  // namespace tavimar::qt
