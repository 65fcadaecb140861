#pragma once

#include <QIcon>
#include <QImage>

#include "gdi/surface.h"

namespace tavimar::qt {

// The surface's pixels seen as an image, without copying: valid while the surface lives and
// keeps its size.
QImage ImageView(const gdi::Surface& surface);

// The program's icon "VL", transparent outside the ball.
QIcon AppIcon();

}  // namespace tavimar::qt
