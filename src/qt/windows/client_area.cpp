#include "qt/windows/client_area.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "qt/windows/images.h"

namespace tavimar::qt {

ClientArea::ClientArea(const gdi::Surface& surface, std::function<void(int x, int y)> onPress, QWidget* parent)
    : QWidget(parent), surface_(surface), onPress_(std::move(onPress)) {
  setFixedSize(surface.Width(), surface.Height());
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (!surface_.Indexed()) {
    const QImage image = StoredView(surface_);
    for (const QRect& area : event->region()) painter.drawImage(area, image, area);
    return;
  }
  // Shown a band of rows at a time, each colour index looked up into one band of 32-bit pixels
  // kept for it: a 32-bit copy of the whole client area would take four times the memory of the
  // surface itself.
  if (band_.isNull()) band_ = QImage(surface_.Width(), kBandRows, QImage::Format_RGB32);
  std::array<QRgb, gdi::Surface::kMostIndexedColours> colours{};
  std::ranges::transform(surface_.Colours(), colours.begin(), &gdi::Colour::Pixel);
  const std::span<const std::uint8_t> indices = surface_.Indices();
  for (const QRect& area : event->region()) {
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
      const int rows = std::min(kBandRows, area.bottom() + 1 - top);
      for (int row = 0; row < rows; ++row) {
        const std::uint8_t* from = indices.data() + std::ptrdiff_t{top + row} * surface_.Stride();
        auto* to = reinterpret_cast<QRgb*>(band_.scanLine(row));
        for (int x = area.left(); x <= area.right(); ++x) to[x] = colours[from[x]];
      }
      painter.drawImage(QPoint(area.left(), top), band_, QRect(area.left(), 0, area.width(), rows));
    }
  }
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint at = event->position().toPoint();
  onPress_(at.x(), at.y());
}

}  // namespace tavimar::qt
