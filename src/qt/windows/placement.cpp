#include "qt/windows/placement.h"

#include <QWindow>

namespace tavimar::qt {

// The widget gets its final size and its platform window (winId makes it) first: only a window
// knows whether its position includes the frame, a widget's position set before then would be
// taken as the contents' corner, and a change of size on show as a new geometry.
void PlaceFrameAt(QWidget& window, QPoint point) {
  window.adjustSize();
  PlaceFrameAt(window, point, window.size());
}

void PlaceFrameAt(QWidget& window, QPoint point, QSize size) {
  window.resize(size);
  window.winId();
  window.move(point);
  window.windowHandle()->setFramePosition(point);
}

}  // namespace tavimar::qt
