/*
 * Makes Qt pictures from surfaces: ImageView lays an image over the surface's own memory, while
 * AppIcon fills an image of its own.
 */
#include "qt/images.h"

#include <QPixmap>

#include "resources/app_icon.h"

namespace tavimar::qt {

QImage ImageView(const gdi::Surface& surface) {
  // Surface pixels are 0xFFRRGGBB, which is what Format_RGB32 holds.
  return QImage(reinterpret_cast<const uchar*>(surface.Pixels().data()), surface.Width(), surface.Height(),
                surface.Width() * 4, QImage::Format_RGB32);
}

QIcon AppIcon() {
  const gdi::Surface icon = resources::AppIcon();
  QImage image(icon.Width(), icon.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < icon.Height(); ++y) {
    for (int x = 0; x < icon.Width(); ++x) {
      // In ARGB32 a 0 is fully transparent; a surface pixel has 0xFF as its alpha and stays
      // opaque.
      image.setPixel(x, y, resources::AppIconOpaque(x, y) ? icon.At(x, y).Pixel() : 0u);
    }
  }
  return QIcon(QPixmap::fromImage(image));
}

}  // namespace tavimar::qt
