#pragma once

#include <QWidget>
#include <functional>

#include "gdi/surface.h"

namespace tavimar::qt {

// A screen's client area: shows its surface pixel for pixel (scaled by whole factors on HiDPI
// screens, never smoothed) and reports left-button presses in client coordinates.
class ClientArea final : public QWidget {
 public:
  ClientArea(const gdi::Surface& surface, std::function<void(int x, int y)> onPress, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  const gdi::Surface& surface_;
  std::function<void(int, int)> onPress_;
};

}  // namespace tavimar::qt
