#pragma once

#include <QIcon>
#include <QImage>

#include "gdi/surface.h"

namespace tavimar::qt {

// The surface's pixels seen as an indexed image, without copying them: valid while the surface
// lives and keeps its size, and showing its colours as they were when it was made.
QImage ImageView(const gdi::Surface& surface);

// The program's icon "VL", transparent outside the ball.
QIcon AppIcon();

}  // namespace tavimar::qt
