#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "system/channel/instance_server.h"
#include "system/process_signals.h"

namespace tavimar::qt {

// The signals the program answers, as calls on the event loop for as long as `owner` lives.
void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd);

// What copies that start ask through the instance channel, taken on the event loop for as long as
// `owner` lives, without ever waiting for them (the server reads them elsewhere): onRequest is
// called with each request and the call that answers it, at once or later (a file to ask about
// is answered once it is read).
using InstanceReply = std::function<void(system::InstanceAnswer)>;
void ListenToInstances(QObject& owner, system::InstanceServer& server,
                       std::function<void(const system::ServedRequest&, InstanceReply)> onRequest);

}  // namespace tavimar::qt
