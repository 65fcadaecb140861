#pragma once

#include <QObject>
#include <functional>
#include <string>

#include "system/instance_channel.h"
#include "system/process_signals.h"

namespace tavimar::qt {

// The signals the program answers, as calls on the event loop for as long as `owner` lives.
void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd);

// What copies that start ask through the instance channel, answered on the event loop for as long
// as `owner` lives: the windows are shown, and onRequest is called with each request that asks
// for something more than the answer (to come to the front, or to open a file too).
void ListenToInstances(QObject& owner, system::InstanceServer& server,
                       std::function<void(const system::ServedRequest&)> onRequest);

}  // namespace tavimar::qt
