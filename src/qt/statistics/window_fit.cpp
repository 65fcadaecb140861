/*
 * Turns a screen into the area a window may take, and an area, a frame and sizes into a client
 * rectangle, keeping nothing between calls.
 */
#include "qt/statistics/window_fit.h"

#include <algorithm>

#include "qt/windows/window_modality.h"

namespace tavimar::qt {

QRect AvailableArea(const QRect& available, const QRect& output, bool outputOnly) {
  if (!outputOnly || available != output) return available;
  const QRect area = output.marginsRemoved(QMargins(kOutputMargin, kOutputMargin, kOutputMargin, kOutputMargin));
  // An output of 96 pixels or less in either direction has nothing left inside the margins, so it
  // is used whole.
  return area.isValid() ? area : output;
}

QRect AvailableArea(const QScreen& screen) {
  return AvailableArea(screen.availableGeometry(), screen.geometry(), OnWayland());
}

QRect FittedClient(const QRect& area, const QMargins& frame, QSize wanted, QSize minimum,
                   const std::optional<QRect>& beside) {
  const QSize around(frame.left() + frame.right(), frame.top() + frame.bottom());
  const QSize room = (area.size() - around).expandedTo(QSize(1, 1));
  // The room outranks the minimum: wanted 800, minimum 300 and room 200 give 200.
  QSize size = wanted.boundedTo(room).expandedTo(minimum.boundedTo(room));
  QPoint corner = area.topLeft();  // the frame's
  if (beside) {
    // QRect::right() is the last pixel inside: 1919 - 1199 leaves 720 pixels, frame included.
    const int roomBeside = area.right() - beside->right() - around.width();
    if (roomBeside >= minimum.width()) {
      corner = QPoint(beside->right() + 1, std::max(area.top(), beside->top()));
      size.setWidth(std::min(size.width(), roomBeside));
    }
  }
  // Up as far as it must to end within the area.
  corner.setY(std::max(area.top(), std::min(corner.y(), area.bottom() + 1 - around.height() - size.height())));
  return {corner + QPoint(frame.left(), frame.top()), size};
}

}  // namespace tavimar::qt
