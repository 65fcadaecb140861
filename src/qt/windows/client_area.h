#pragma once

#include <QImage>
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
  static constexpr int kBandRows = 32;

  const gdi::Surface& surface_;
  std::function<void(int, int)> onPress_;
  QImage band_;  // the 32-bit pixels of a band of rows of an indexed surface, as they are shown
};

}  // namespace tavimar::qt
