/*
 * Settles how a starting copy behaves when another may already hold its draw-history file.
 * InstanceStart tries for the file's lock: the copy that gets it opens the channel, and one that
 * finds it taken asks the holder through that channel. What comes back turns into an exit code
 * with a line on standard error, word that an import is running, or leave to go on.
 */
#include "program/beside_running_copy.h"

#include <cstdlib>

#include "system/channel/channel_place.h"
#include "system/standard_error.h"

namespace tavimar::program {
namespace {

using system::InstanceAnswer;
using system::InstanceRequest;

std::string RunningOn(const std::string& dataFile) { return "already running on " + dataFile; }

// Says so, and ends with `code`.
BesideRunningCopy End(const std::string& text, int code) {
  system::PrintError(text);
  return {code, false};
}

// Exit code 0 means that the running copy took the file, even if its question has to wait; 2 means
// that it did not.
BesideRunningCopy Handed(const system::AskedInstance& asked, const std::string& dataFile, const std::string& file) {
  const std::string runningOn = RunningOn(dataFile);
  if (asked.answer == InstanceAnswer::Asked)
    return End(runningOn + "; handed " + file + " to it, which asks about it now", 0);
  if (asked.answer == InstanceAnswer::Waiting) {
    return End(runningOn + "; handed " + file +
                   " to it, which asks about it when the screen or dialog open over its main window is closed",
               0);
  }
  if (asked.answer == InstanceAnswer::Busy) {
    return End(runningOn +
                   ", which takes no file now (it asks about one and keeps another, or many copies ask at once): " +
                   file + " was not handed over",
               2);
  }
  // No answer at all leaves `asked.problem` to explain; an answer that fits none of the cases
  // above is quoted by its word.
  const std::string why = asked.answer ? "it answered " + std::string(AnswerWord(*asked.answer)) : asked.problem;
  return End(runningOn + ", which cannot be handed " + file + " (" + why + ")", 2);
}

}  // namespace

BesideRunningCopy AskTheRunningCopy(const system::ChannelPlace& place, const std::string& dataFile,
                                    InstanceRequest request, std::string_view activationToken,
                                    const std::optional<std::string>& openPath) {
  const system::AskedInstance asked =
      system::AskRunningInstance(place, request, activationToken, openPath.value_or(""));
  // Tested before the kind of request, so an import gives the same result for all three. The exit
  // code stays unset, so Ended() does not stop the start and the caller can wait.
  if (asked.answer == InstanceAnswer::Importing) return {std::nullopt, true};
  switch (request) {
    case InstanceRequest::Open:
      // `openPath` must be set for Open; the constructor chooses that request only when it is.
      return Handed(asked, dataFile, *openPath);
    case InstanceRequest::Front: {
      // An empty `why` stands for success: it stays empty for every answer but Busy. The exit code
      // is 0 either way, since no file was left undelivered.
      const std::string why = asked.answer == InstanceAnswer::Busy ? "it is busy with other copies that start"
                              : asked.answer                       ? std::string()
                                                                   : asked.problem;
      return End(why.empty() ? RunningOn(dataFile) + "; brought it to the front"
                             : RunningOn(dataFile) + ", which cannot be asked to come to the front (" + why + ")",
                 0);
    }
    case InstanceRequest::Check:
      break;
  }
  return {};  // a script run beside it goes on, saving nothing
}

InstanceStart::InstanceStart(const system::DataLocation& data, bool script,
                             const std::optional<std::string>& openPath) {
  using Outcome = system::SingleInstance::Outcome;
  // Without a usable data file no lock is tried, so the start is neither first nor beside another
  // copy: it opens no channel and asks nobody.
  if (data.unusable.empty()) instance_.emplace(system::LockPathOf(data.file));
  const bool first = instance_ && instance_->Result() == Outcome::First;
  const system::ChannelPlace place =
      system::InstanceChannelPlace(data.file, system::ChannelFoldersOfEnvironment(), first);
  if (first) channel_.emplace(place);
  if (instance_ && instance_->Result() == Outcome::AlreadyRunning) {
    // The variable may be unset, and a string_view must not be built from a null pointer, hence
    // the empty token below.
    const char* token = std::getenv(system::kActivationTokenVariable);
    // A script comes before a file to open: given both, the start only checks and hands nothing
    // over.
    const InstanceRequest request = script     ? InstanceRequest::Check
                                    : openPath ? InstanceRequest::Open
                                               : InstanceRequest::Front;
    beside_ = AskTheRunningCopy(place, data.file, request, token != nullptr ? token : "", openPath);
  }
}

system::HistoryAccess InstanceStart::Access(const system::DataLocation& data) const {
  system::HistoryAccess access = system::SettleHistoryAccess(data, instance_ ? &*instance_ : nullptr);
  // A channel that does not listen is no reason to stop the start; it becomes a notice beside
  // those already in `access`.
  if (channel_ && !channel_->Listening()) access.notices.push_back(NoChannelText(data.file, channel_->Problem()));
  return access;
}

void InstanceStart::Release() {
  // The channel goes while the lock is still held, the same order in which the members are
  // destroyed.
  channel_.reset();
  instance_.reset();
}

std::string NoChannelText(const std::string& dataFile, std::string_view problem) {
  return "copies of the program that start on " + dataFile + " cannot reach this one (" + std::string(problem) +
         "): they can neither bring it to the front nor hand it a file";
}

}  // namespace tavimar::program
