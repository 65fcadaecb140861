#include "qt/signal_listener.h"

#include <QSocketNotifier>

namespace tavimar::qt {

void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd) {
  if (processSignals.ReadEnd() < 0) return;
  auto* notifier = new QSocketNotifier(processSignals.ReadEnd(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [&processSignals, onEnd = std::move(onEnd)] { processSignals.Dispatch(onEnd); });
}

void ListenToInstances(QObject& owner, system::InstanceServer& server,
                       std::function<void(const std::string& activationToken)> onFront) {
  if (!server.Listening()) return;
  auto* notifier = new QSocketNotifier(server.Descriptor(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&server, onFront = std::move(onFront)] {
    const auto served = server.Serve(system::InstanceAnswer::Shown);
    if (served && served->request == system::InstanceRequest::Front) onFront(served->activationToken);
  });
}

}  // namespace tavimar::qt
