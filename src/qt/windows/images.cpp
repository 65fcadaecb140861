/*
 * Wraps pixel memory owned by surfaces and resources in Qt images, copying only where the result
 * has to outlive or differ from its source. ImageView builds on StoredView, and AppIcon gathers
 * the drawn bitmaps and the ready renders into one icon.
 */
#include "qt/windows/images.h"

#include <QPixmap>

#include "resources/app_icon.h"

namespace tavimar::qt {

QImage StoredView(const gdi::Surface& surface) {
  if (!surface.Indexed()) {
    // 32-bit pixels are 0xFFRRGGBB, which is what Format_RGB32 holds.
    return QImage(reinterpret_cast<const uchar*>(surface.Pixels().data()), surface.Width(), surface.Height(),
                  surface.Stride() * 4, QImage::Format_RGB32);
  }
  // Made over the indices as writable data, which it never writes: over read-only data,
  // setColorTable would copy them all.
  QImage image(const_cast<uchar*>(surface.Indices().data()), surface.Width(), surface.Height(), surface.Stride(),
               QImage::Format_Indexed8);
  QList<QRgb> colours;
  colours.reserve(static_cast<qsizetype>(surface.Colours().size()));
  for (const gdi::Colour colour : surface.Colours()) colours.push_back(colour.Pixel());
  image.setColorTable(colours);
  // Treat the result as read-only: writing through bits() could reach the surface's own indices.
  return image;
}

QImage ImageView(const gdi::Surface& surface) {
  const QImage stored = StoredView(surface);
  // The conversion allocates its own pixels, so an indexed surface may change afterwards without
  // touching the result.
  return surface.Indexed() ? stored.convertToFormat(QImage::Format_RGB32) : stored;
}

QImage AppIconImage(int size) {
  const std::vector<std::uint32_t> pixels = resources::AppIconPixels(size);
  // The image only borrows the vector, which dies on return, hence the deep copy. A row takes size
  // * 4 bytes, 64 at size 16.
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), size, size, size * 4, QImage::Format_ARGB32).copy();
}

QIcon AppIcon() {
  QIcon icon;
  for (const int size : {resources::kAppIconSize / 2, resources::kAppIconSize}) {
    icon.addPixmap(QPixmap::fromImage(AppIconImage(size)));
  }
  for (const resources::IconRender& render : resources::AppIconRenders()) {
    const QImage pixels(reinterpret_cast<const uchar*>(render.pixels.data()), render.size, render.size,
                        QImage::Format_ARGB32_Premultiplied);
    icon.addPixmap(QPixmap::fromImage(pixels));
  }
  return icon;
}

}  // namespace tavimar::qt
