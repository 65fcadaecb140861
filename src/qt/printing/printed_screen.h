#pragma once

#include <QImage>
#include <QPainter>
#include <QString>

namespace tavimar::qt {

// A screen as it is printed: its title and a line with the date of the newest draw, above its
// picture.
struct PrintedScreen {
  QString title;
  QString dateLine;
  QImage picture;
};

// Where a picture goes in the room below the lines, in the device's pixels: enlarged by the
// largest whole factor that fits across and down (each of its pixels a square of the device's),
// centred across at the top; on a device too small for even one of its pixels a pixel, as large
// as fits.
QRect PictureArea(QSize picture, QSize room);

// Paints the page on a painter that is active on a page of a printer or a PDF writer: the two
// lines centred at the top, then the picture in its area below them, never smoothed.
void PaintPrintedScreen(QPainter& painter, const PrintedScreen& screen);

// The page as a PDF file at `path`, written as data::WriteWholeFile writes a file; empty when
// written, else what the user is told.
QString PrintToPdf(const PrintedScreen& screen, const QString& path);

}  // namespace tavimar::qt
