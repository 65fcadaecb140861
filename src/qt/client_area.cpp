#include "qt/client_area.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/images.h"

namespace tavimar::qt {

ClientArea::ClientArea(const gdi::Surface& surface, std::function<void(int x, int y)> onPress, QWidget* parent)
    : QWidget(parent), surface_(surface), onPress_(std::move(onPress)) {
  setFixedSize(surface.Width(), surface.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), ImageView(surface_));
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  onPress_(at.x(), at.y());
}

}  // namespace tavimar::qt
