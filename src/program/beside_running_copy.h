#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/instance_channel.h"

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

// The notice of the copy that holds the lock, where copies that start cannot reach it.
std::string NoChannelText(const std::string& dataFile, std::string_view problem);

}  // namespace tavimar::program
