/*
 * Turns activity on two descriptors into calls on the event loop; each notifier is a child of
 * owner, so listening ends when owner is deleted.
 */
#include "qt/signal_listener.h"

#include <QSocketNotifier>

namespace tavimar::qt {

void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd) {
  if (processSignals.ReadEnd() < 0) return;
  auto* notifier = new QSocketNotifier(processSignals.ReadEnd(), QSocketNotifier::Read, &owner);
  // The lambda keeps a reference, so processSignals must outlive the notifier.
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [&processSignals, onEnd = std::move(onEnd)] { processSignals.Dispatch(onEnd); });
}

void ListenToInstances(QObject& owner, system::InstanceServer& server,
                       std::function<void(const system::ServedRequest&)> onRequest) {
  if (!server.Listening()) return;
  auto* notifier = new QSocketNotifier(server.Descriptor(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&server, onRequest = std::move(onRequest)] {
    const auto served = server.Serve(system::InstanceAnswer::Shown);
    // A Check, or an empty result, ends here without a call to onRequest.
    if (served && served->request != system::InstanceRequest::Check) onRequest(*served);
  });
}

}  // namespace tavimar::qt
