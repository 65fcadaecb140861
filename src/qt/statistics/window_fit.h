#pragma once

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <optional>

namespace tavimar::qt {

// Room left at each edge of a Wayland output for the panels Qt does not know of.
inline constexpr int kOutputMargin = 48;

// The area a window and its frame may take: the screen's available geometry; where Qt knows only
// the output's size (Wayland: the available geometry is the whole output), the output less
// kOutputMargin at each edge.
QRect AvailableArea(const QRect& available, const QRect& output, bool outputOnly);
QRect AvailableArea(const QScreen& screen);

// Where a window goes, as its client area (without `frame`, what the window manager adds around
// it): as large as `wanted`, and never smaller than `minimum` where the area has room for that,
// so that with its frame it lies within `area`; to the right of the frame `beside` (the main
// window's) where there is room for it, at the same height, else at the area's top left.
QRect FittedClient(const QRect& area, const QMargins& frame, QSize wanted, QSize minimum,
                   const std::optional<QRect>& beside);

}  // namespace tavimar::qt
