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

// Paints the page on a painter that is active on a page of a printer or a PDF writer: the two
// lines centred at the top, then the picture scaled by the largest whole factor that fits the
// page (each of its pixels a square of the device's pixels, never smoothed), centred below them.
void PaintPrintedScreen(QPainter& painter, const PrintedScreen& screen);

// The page as a PDF file at `path`, written as data::WriteWholeFile writes a file; empty when
// written, else what the user is told.
QString PrintToPdf(const PrintedScreen& screen, const QString& path);

}  // namespace tavimar::qt
