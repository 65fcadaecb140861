#pragma once

#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "shell/statistics/statistics_source.h"

namespace tavimar::qt {

// The colour of a standardised deviation on the map's diverging scale: white at 0, deeper blue
// below (drawn less often than chance expects), deeper red above, the deepest from 3 on.
QColor DeviationColour(double z);

// The 35 numbers' counts in each span as a map: a row a span, a column a number, each cell
// coloured by its z and holding its count, with the scale of the colours below. A cell's tooltip,
// and the line under the map for the cell the arrow keys chose, give its count, the count
// expected by chance and z. Its context menu copies it as a picture.
class HeatMap final : public QWidget {
 public:
  explicit HeatMap(QWidget* parent);

  void SetSpans(std::vector<shell::StatisticsFigures::Span> spans);
  // Told the CellText of the cell chosen whenever the choice changes.
  void OnChosen(std::function<void(const QString& cellText)> chosen) { chosen_ = std::move(chosen); }
  // The map as it is drawn now, at the screen's pixel ratio.
  QImage Picture() const;
  // The cell of a span and a number (0-based) in the widget, and the cell at a point.
  QRect CellRect(int span, int number) const;
  std::optional<std::pair<int, int>> CellAt(QPoint point) const;
  // "17 in the last 208 draws: drawn 35 times, 29.71 expected, z = 1.05".
  QString CellText(int span, int number) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  struct Layout {
    QRect grid;    // the cells
    QRect legend;  // the scale
    int labelWidth;
  };
  Layout LayoutNow() const;
  QRect CellIn(const Layout& layout, int span, int number) const;
  void Paint(QPainter& painter, bool focusFrame) const;
  QFont CountFont(QSize cell) const;
  void Choose(int span, int number);

  std::vector<shell::StatisticsFigures::Span> spans_;
  int span_ = 0;  // the cell chosen with the keyboard
  int number_ = 0;
  std::function<void(const QString&)> chosen_;
  QMenu* menu_ = nullptr;  // made when it first opens
};

}  // namespace tavimar::qt
