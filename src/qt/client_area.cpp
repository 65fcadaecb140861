#include "qt/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "qt/images.h"

namespace tavimar::qt {

ClientArea::ClientArea(const gdi::Surface& surface, std::function<void(int x, int y)> onPress, QWidget* parent)
    : QWidget(parent), surface_(surface), onPress_(std::move(onPress)) {
  setFixedSize(surface.Width(), surface.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  // Shown a band of rows at a time: a 32-bit copy of the whole client area would take four
  // times the memory of the surface itself.
  constexpr int kBandRows = 32;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  const QImage image = StoredView(surface_);
  for (const QRect& area : event->region()) {
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
      const QRect band(area.left(), top, area.width(), std::min(kBandRows, area.bottom() + 1 - top));
      painter.drawImage(band, image.copy(band).convertToFormat(QImage::Format_RGB32));
    }
  }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  onPress_(at.x(), at.y());
}

}  // namespace tavimar::qt
