#pragma once

#include <QPoint>
#include <QWidget>

namespace tavimar::qt {

// Puts a top-level widget that has not been shown yet where its frame (the title bar and border
// that a window manager adds) is to start, in global coordinates: a window's position is that of
// its frame, for every window the program places.
void PlaceFrameAt(QWidget& window, QPoint point);
// The same for a window of that size, rather than of the size it asks for.
void PlaceFrameAt(QWidget& window, QPoint point, QSize size);

}  // namespace tavimar::qt
