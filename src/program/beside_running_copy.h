#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/channel/instance_channel.h"
#include "system/channel/instance_server.h"
#include "system/data_location.h"
#include "system/history_access.h"
#include "system/single_instance.h"

namespace tavimar::program {

// What a copy that starts on a draw-history file whose lock another copy holds does: it asks that
// copy through the instance channel at `place` (to come to the front, to take `openPath`, or only
// what it does, for a script run beside it), and says on standard error what came of it.
struct BesideRunningCopy {
  std::optional<int> exitCode;  // the start ends with it: it said what came of it
  bool importRunning = false;   // an import holds the file; the start tells so and waits for its end
};
BesideRunningCopy AskTheRunningCopy(const system::ChannelPlace& place, const std::string& dataFile,
                                    system::InstanceRequest request, std::string_view activationToken,
                                    const std::optional<std::string>& openPath);

// What a start of the windows does about the other copies on its draw-history file before it
// shows anything: it takes the file's lock; the copy that holds it opens the channel on which it
// answers those that start after it; a copy started beside one that holds it asks that one
// (AskTheRunningCopy): to come to the front, to take `openPath`, or, for a `script` run beside
// it, only what it does.
class InstanceStart {
 public:
  InstanceStart(const system::DataLocation& data, bool script, const std::optional<std::string>& openPath);
  InstanceStart(const InstanceStart&) = delete;
  InstanceStart& operator=(const InstanceStart&) = delete;

  // Where the start ends beside the running copy, having said what came of it: its exit code.
  std::optional<int> Ended() const { return beside_.exitCode; }
  // An import holds the file: the start tells so and waits for its end.
  bool ImportRunning() const { return beside_.importRunning; }
  // What the run may do with the file (system::SettleHistoryAccess), with the notices of the
  // start: the channel's among them, where copies that start cannot reach this one.
  system::HistoryAccess Access(const system::DataLocation& data) const;
  // The channel, where this copy holds the lock.
  system::InstanceServer* Channel() { return channel_ ? &*channel_ : nullptr; }
  // Lets the channel and the lock go now.
  void Release();

 private:
  std::optional<system::SingleInstance> instance_;
  std::optional<system::InstanceServer> channel_;  // goes before the lock
  BesideRunningCopy beside_;
};

// The notice of the copy that holds the lock, where copies that start cannot reach it.
std::string NoChannelText(const std::string& dataFile, std::string_view problem);

}  // namespace tavimar::program
