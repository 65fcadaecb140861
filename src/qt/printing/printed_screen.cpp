/*
 * Lays out a printed page from the top down: title, date line, then the picture in what room is
 * left. PrintToPdf runs the same painting into a PDF held in memory and saves the finished bytes.
 */
#include "qt/printing/printed_screen.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPdfWriter>
#include <algorithm>

#include "qt/files/saved_file.h"

namespace tavimar::qt {
namespace {

constexpr double kTitlePoints = 16;
constexpr double kDatePoints = 11;

// Draws the line centred across the page from `top` down; the height it took.
int DrawLine(QPainter& painter, const QString& text, double points, bool bold, int top, int width) {
  QFont font = painter.font();
  font.setPointSizeF(points);
  font.setBold(bold);
  painter.setFont(font);
  // Measured for the painter's device, as a point is more pixels on a finer one.
  const QFontMetrics metrics(font, painter.device());
  painter.drawText(QRect(0, top, width, metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text);
  return metrics.height();
}

}  // namespace

QRect PictureArea(QSize picture, QSize room) {
  if (picture.isEmpty() || room.isEmpty()) return {};
  // A 640x480 picture in a room of 2000x1100 gets min(3, 2) = 2, so 1280x960 starting at x = 360;
  // a factor of 0 means the room is too small.
  const int factor = std::min(room.width() / picture.width(), room.height() / picture.height());
  const QSize size = factor >= 1 ? picture * factor : picture.scaled(room, Qt::KeepAspectRatio);
  return {QPoint((room.width() - size.width()) / 2, 0), size};
}

void PaintPrintedScreen(QPainter& painter, const PrintedScreen& screen) {
  const int width = painter.device()->width();
  const int height = painter.device()->height();
  painter.setPen(Qt::black);
  int top = DrawLine(painter, screen.title, kTitlePoints, true, 0, width);
  const int dateHeight = DrawLine(painter, screen.dateLine, kDatePoints, false, top, width);
  // Half a date line stays blank above the picture.
  top += dateHeight + dateHeight / 2;
  const QRect area = PictureArea(screen.picture.size(), QSize(width, height - top));
  // Also where the lines used up the height and left none for the picture.
  if (area.isEmpty()) return;
  // Every pixel as it is (a PDF would otherwise keep the picture as a JPEG), never smoothed.
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
  painter.drawImage(area.translated(0, top), screen.picture);
}

QString PrintToPdf(const PrintedScreen& screen, const QString& path) {
  QByteArray pdf;
  QBuffer buffer(&pdf);
  buffer.open(QIODevice::WriteOnly);
  {
    // The block ends the painter first and then the writer, which completes the PDF before its
    // bytes are saved.
    QPdfWriter writer(&buffer);
    writer.setTitle(screen.title);
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&writer)) return QString("cannot write %1: the page cannot be made a PDF").arg(path);
    PaintPrintedScreen(painter, screen);
  }
  return SaveFile(pdf, path);
}

}  // namespace tavimar::qt
