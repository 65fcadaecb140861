#pragma once

#include <QObject>
#include <functional>

#include "system/process_signals.h"

namespace tavimar::qt {

// The signals the program answers, as calls on the event loop for as long as `owner` lives.
void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd,
                     std::function<void()> onFront);

}  // namespace tavimar::qt
