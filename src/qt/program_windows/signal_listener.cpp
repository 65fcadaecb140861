/*
 * Turns two sources of outside events, process signals and requests from copies that start, into
 * calls on the Qt event loop. Each function hangs a socket notifier on `owner`, so the calls end
 * with it. The signal and server objects are captured by reference and must outlive the owner.
 */
#include "qt/program_windows/signal_listener.h"

#include <QSocketNotifier>

namespace tavimar::qt {

void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd) {
  if (processSignals.ReadEnd() < 0) return;
  auto* notifier = new QSocketNotifier(processSignals.ReadEnd(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [&processSignals, onEnd = std::move(onEnd)] { processSignals.Dispatch(onEnd); });
}

void ListenToInstances(QObject& owner, system::InstanceServer& server,
                       std::function<void(const system::ServedRequest&, InstanceReply)> onRequest) {
  if (!server.Listening()) return;
  auto* notifier = new QSocketNotifier(server.ReadyDescriptor(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [&server, onRequest = std::move(onRequest)] {
    for (system::InstanceServer::Taken& taken : server.Take()) {
      // The reply holds a copy of the ticket, not the loop's element, so it can be called after
      // this loop has ended, as long as the server lives.
      onRequest(taken.request,
                [&server, ticket = taken.ticket](system::InstanceAnswer answer) { server.Answer(ticket, answer); });
    }
  });
}

}  // namespace tavimar::qt
