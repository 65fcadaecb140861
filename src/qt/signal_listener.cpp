#include "qt/signal_listener.h"

#include <QSocketNotifier>

namespace tavimar::qt {

void ListenToSignals(QObject& owner, const system::ProcessSignals& processSignals, std::function<void()> onEnd,
                     std::function<void()> onFront) {
  if (processSignals.ReadEnd() < 0) return;
  auto* notifier = new QSocketNotifier(processSignals.ReadEnd(), QSocketNotifier::Read, &owner);
  QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                   [&processSignals, onEnd = std::move(onEnd), onFront = std::move(onFront)] {
                     processSignals.Dispatch(onEnd, onFront);
                   });
}

}  // namespace tavimar::qt
