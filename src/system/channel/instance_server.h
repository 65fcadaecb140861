#pragma once

#include "system/channel/threaded_channel_server.h"

namespace tavimar::system {

// How this edition serves the instance channel, chosen here alone. The desktop's serves it on a
// thread of its own; an edition without threads would step ChannelConnections on its event loop
// behind the same face: a descriptor that is readable when requests are ready (ReadyDescriptor),
// the requests taken (Take), and each answered by its ticket (Answer).
using InstanceServer = ThreadedChannelServer;

}  // namespace tavimar::system
