#pragma once

#include <QIcon>
#include <QImage>

#include "gdi/surface.h"

namespace tavimar::qt {

// The surface as a 32-bit image (0xFFRRGGBB), to be saved or compared: a copy, unless the
// surface holds 32-bit pixels itself, when it is a view of them, valid while the surface lives
// and keeps its size.
QImage ImageView(const gdi::Surface& surface);

// The surface as it is kept, to be shown: a view of its colour indices with its colours (or of
// its 32-bit pixels), valid while the surface lives and keeps its size and its colours.
QImage StoredView(const gdi::Surface& surface);

// The program's icon "VL" drawn at `size` x `size` pixels (resources::AppIconPixels).
QImage AppIconImage(int size);

// The icon as the windows show it: the bitmap at 16 and 32 pixels, the icon drawn to scale at
// the larger sizes.
QIcon AppIcon();

}  // namespace tavimar::qt
