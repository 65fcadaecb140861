#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "system/channel/channel_place.h"
#include "system/channel/instance_protocol.h"
#include "system/channel/instance_server.h"

namespace tavimar::system {

// The instance channel: a local socket (InstanceChannelPlace) through which a copy of the program
// that starts on a draw-history file asks the copy that holds its lock (InstanceServer), and that
// only this user's copies speak through.

// An import's server: it answers every copy that starts Importing, for as long as it lives.
class BusyInstance {
 public:
  explicit BusyInstance(const std::string& dataFile);

  bool Listening() const { return server_.Listening(); }

 private:
  InstanceServer server_;
};

// Asks the copy that holds the lock, whose socket is at `place`: its answer, or why none came.
// `file` is the file of an Open, absolute or taken from the current folder.
struct AskedInstance {
  std::optional<InstanceAnswer> answer;
  std::string problem;
};
AskedInstance AskRunningInstance(const ChannelPlace& place, InstanceRequest request,
                                 std::string_view activationToken = {}, const std::string& file = {});

}  // namespace tavimar::system
