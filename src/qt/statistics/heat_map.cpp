/*
 * Draws counts per span and number as a grid of coloured cells with a legend, and lets the mouse
 * or keys pick one cell and read it as a sentence. No geometry is stored: painting, hit testing
 * and the menu's position take theirs from LayoutNow and CellIn, so they agree at whatever size
 * the widget has. SetSpans, the keys and mouse presses go through Choose, which keeps the chosen
 * cell in range, passes its text to the listener and asks for a repaint. Paint serves both the
 * screen and the copied picture, which differ in the focus frame.
 */
#include "qt/statistics/heat_map.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "qt/windows/text.h"
#include "shell/doors/context_menu.h"

namespace tavimar::qt {
namespace {

constexpr double kDeepestZ = 3;  // from here on the colour deepens no further
const QColor kBelow(33, 102, 172);
const QColor kAbove(178, 24, 43);
constexpr int kLegendHeight = 14;
constexpr int kLeastLegendWidth = 60;
constexpr int kMinimumCell = 16;
constexpr const char* kBelowLabel = "less often (z = -3 or below)";
constexpr const char* kAboveLabel = "more often (z = +3 or above)";
// Below this size Paint leaves the counts out and shows the colours alone; tooltips still give the
// figures.
constexpr double kSmallestCountPoints = 5.5;

// Blends each channel linearly; t must lie in 0 to 1, which DeviationColour ensures by clamping.
QColor Mix(const QColor& from, const QColor& to, double t) {
  return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * t),
                          static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * t),
                          static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * t));
}

// Readable on the colour: white on the deep ones.
QColor TextColourOn(const QColor& colour) { return colour.lightnessF() < 0.55 ? Qt::white : Qt::black; }

// A small negative such as -0.004 rounds to "-0.00", so the sign is dropped.
QString Figure(double value) {
  const QString text = QString::number(value, 'f', 2);
  return text == "-0.00" ? "0.00" : text;
}

}  // namespace

QColor DeviationColour(double z) {
  // z = 1.5 gives t = 0.5, halfway from white to the red; z = -6 is clamped to -1, the full blue.
  const double t = std::clamp(z / kDeepestZ, -1.0, 1.0);
  return t < 0 ? Mix(Qt::white, kBelow, -t) : Mix(Qt::white, kAbove, t);
}

HeatMap::HeatMap(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  setAccessibleName("Counts against chance");
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void HeatMap::SetSpans(std::vector<shell::StatisticsFigures::Span> spans) {
  spans_ = std::move(spans);
  // Runs after the new spans are in place, because Choose clamps against them and words the cell
  // from them. The choice stays at the same row and column where that row still exists, and the
  // listener gets the new figures even if the cell is the same.
  Choose(std::min(span_, std::max(0, static_cast<int>(spans_.size()) - 1)), number_);
  update();
}

// Cells are whole pixels, so what the division leaves over stays empty at the right and below.
// With 1000 pixels, labels taking 60 and 35 columns, 936 / 35 gives cells 26 wide and a grid of
// 910. The lower bounds of 1 keep a tiny widget, or one without spans, from having empty cells or
// dividing by zero.
HeatMap::Layout HeatMap::LayoutNow() const {
  const QFontMetrics metrics = fontMetrics();
  int labelWidth = metrics.horizontalAdvance("number");
  for (const auto& span : spans_) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ToQString(span.name)));
  labelWidth += 8;
  const int headerHeight = metrics.height() + 2;
  const int legendSpace = kLegendHeight + metrics.height() + 10;
  const int columns = data::kHighestNumber;
  const int rows = std::max(1, static_cast<int>(spans_.size()));
  const int cellWidth = std::max(1, (width() - labelWidth - 4) / columns);
  const int cellHeight = std::max(1, (height() - headerHeight - legendSpace - 4) / rows);
  const QRect grid(labelWidth, headerHeight, cellWidth * columns, cellHeight * rows);
  // Half as wide as the grid, under its middle, where its labels on either side leave room.
  const int gap = metrics.horizontalAdvance(' ');
  const int below = metrics.horizontalAdvance(kBelowLabel) + gap;
  const int above = metrics.horizontalAdvance(kAboveLabel) + gap;
  const int legendWidth = std::max(kLeastLegendWidth, std::min(grid.width() / 2, width() - below - above));
  // The inner max keeps the upper bound from falling under the lower one in a narrow widget, which
  // std::clamp does not allow.
  const int legendLeft =
      std::clamp(grid.center().x() - legendWidth / 2, below, std::max(below, width() - above - legendWidth));
  const QRect legend(legendLeft, grid.bottom() + 8, legendWidth, kLegendHeight);
  return {grid, legend, labelWidth};
}

// Dividing the grid gives back the exact cell size, since LayoutNow made it a whole multiple.
// Taking the layout as an argument lets loops over the cells measure the text once.
QRect HeatMap::CellIn(const Layout& layout, int span, int number) const {
  const int cellWidth = layout.grid.width() / data::kHighestNumber;
  const int cellHeight = layout.grid.height() / std::max(1, static_cast<int>(spans_.size()));
  return {layout.grid.left() + number * cellWidth, layout.grid.top() + span * cellHeight, cellWidth, cellHeight};
}

QRect HeatMap::CellRect(int span, int number) const { return CellIn(LayoutNow(), span, number); }

// Tests the same rectangles that are painted; the headings, the legend and the spare margin give
// nothing.
std::optional<std::pair<int, int>> HeatMap::CellAt(QPoint point) const {
  const Layout layout = LayoutNow();
  for (int span = 0; span < static_cast<int>(spans_.size()); ++span) {
    for (int number = 0; number < data::kHighestNumber; ++number) {
      if (CellIn(layout, span, number).contains(point)) return std::pair(span, number);
    }
  }
  return std::nullopt;
}

// Both indexes are 0-based, and the number is worded one higher. Out of range gives an empty text,
// which is also what Choose passes on while there are no spans.
QString HeatMap::CellText(int span, int number) const {
  if (span < 0 || span >= static_cast<int>(spans_.size()) || number < 0 || number >= data::kHighestNumber) return {};
  const auto& row = spans_[static_cast<std::size_t>(span)];
  const shell::CountAgainstChance& cell = row.numbers[static_cast<std::size_t>(number)];
  const QString where = row.name == "all" ? "in all draws" : QString("in the %1 draws").arg(ToQString(row.name));
  return QString("%1 %2: drawn %3 %4, %5 expected, z = %6")
      .arg(number + 1)
      .arg(where)
      .arg(cell.count)
      .arg(cell.count == 1 ? "time" : "times")
      .arg(Figure(cell.expected), Figure(cell.z));
}

// Allows for six rows and four-digit counts whatever the spans hold, so new figures do not change
// the size asked for.
QSize HeatMap::sizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  return {metrics.horizontalAdvance("last 208") + 16 + data::kHighestNumber * (metrics.horizontalAdvance("0000") + 6),
          metrics.height() * 3 + kLegendHeight + 20 + 6 * (metrics.height() + 10)};
}

QSize HeatMap::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  // The same widths LayoutNow sets aside: at this width the legend has its least length and both
  // labels still fit.
  const int legend = metrics.horizontalAdvance(kBelowLabel) + metrics.horizontalAdvance(kAboveLabel) +
                     2 * metrics.horizontalAdvance(' ') + kLeastLegendWidth;
  return {std::max(metrics.horizontalAdvance("last 208") + 16 + data::kHighestNumber * kMinimumCell, legend),
          metrics.height() * 3 + kLegendHeight + 20 + 6 * kMinimumCell};
}

// One size for the whole map, set by the widest count in it. If that count takes 28 pixels and a
// cell is 24 wide, the factor is 21 / 28 = 0.75, and 9 points become 6.75. The font never grows
// beyond the widget's own.
QFont HeatMap::CountFont(QSize cell) const {
  int widest = 0;
  const QFontMetrics metrics = fontMetrics();
  for (const auto& span : spans_) {
    for (const shell::CountAgainstChance& figures : span.numbers) {
      widest = std::max(widest, metrics.horizontalAdvance(QString::number(figures.count)));
    }
  }
  QFont counts = font();
  const double room = std::min(1.0, std::min(static_cast<double>(cell.width() - 3) / std::max(1, widest),
                                             static_cast<double>(cell.height()) / metrics.height()));
  // In a very narrow cell the factor can fall to zero or below, and a point size must be positive.
  counts.setPointSizeF(std::max(1.0, counts.pointSizeF() * room));
  return counts;
}

void HeatMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Paint(painter, hasFocus());
}

void HeatMap::Paint(QPainter& painter, bool focusFrame) const {
  // Picture's image starts with undefined pixels, so the background has to be painted here.
  painter.fillRect(rect(), palette().window());
  const Layout layout = LayoutNow();
  const QFontMetrics metrics = fontMetrics();
  painter.setPen(palette().windowText().color());
  // The numbers across the top, the spans down the left.
  for (int number = 0; number < data::kHighestNumber; ++number) {
    const QRect cell = CellIn(layout, 0, number);
    painter.drawText(QRect(cell.left(), 0, cell.width(), layout.grid.top()), Qt::AlignCenter,
                     QString::number(number + 1));
  }
  for (int span = 0; span < static_cast<int>(spans_.size()); ++span) {
    const QRect cell = CellIn(layout, span, 0);
    painter.drawText(QRect(0, cell.top(), layout.labelWidth - 6, cell.height()), Qt::AlignRight | Qt::AlignVCenter,
                     ToQString(spans_[static_cast<std::size_t>(span)].name));
  }
  // The cells, with their counts in a font small enough for the longest of them, where one is
  // readable at all.
  const QFont counts = CountFont(CellIn(layout, 0, 0).size());
  const bool countsShown = counts.pointSizeF() >= kSmallestCountPoints;
  painter.setFont(counts);
  for (int span = 0; span < static_cast<int>(spans_.size()); ++span) {
    for (int number = 0; number < data::kHighestNumber; ++number) {
      const shell::CountAgainstChance& figures =
          spans_[static_cast<std::size_t>(span)].numbers[static_cast<std::size_t>(number)];
      const QRect cell = CellIn(layout, span, number);
      const QColor colour = DeviationColour(figures.z);
      painter.fillRect(cell, colour);
      if (countsShown) {
        painter.setPen(TextColourOn(colour));
        painter.drawText(cell, Qt::AlignCenter, QString::number(figures.count));
      }
    }
  }
  // Back to the widget's font, the one LayoutNow measured the legend's labels with.
  painter.setFont(font());
  painter.setPen(palette().mid().color());
  painter.drawRect(layout.grid.adjusted(0, 0, -1, -1));
  if (focusFrame && !spans_.empty()) {
    QPen pen(palette().highlight().color(), 2);
    painter.setPen(pen);
    // Drawn after the cells so that no neighbour covers it, and inset so that the two-pixel pen
    // stays within its own cell.
    painter.drawRect(CellIn(layout, span_, number_).adjusted(1, 1, -1, -1));
  }
  // The scale: -3 to +3 standard deviations.
  QLinearGradient gradient(layout.legend.topLeft(), layout.legend.topRight());
  // Thirteen stops half a deviation apart: step 0 is -3, step 6 is 0 and step 12 is +3. They come
  // from DeviationColour, so the scale follows the cells if the colours change.
  for (int step = 0; step <= 12; ++step) {
    gradient.setColorAt(step / 12.0, DeviationColour(-kDeepestZ + step * kDeepestZ / 6));
  }
  painter.fillRect(layout.legend, gradient);
  painter.setPen(palette().windowText().color());
  painter.drawRect(layout.legend.adjusted(0, 0, -1, -1));
  const int gap = metrics.horizontalAdvance(' ');
  painter.drawText(QRect(0, layout.legend.top(), layout.legend.left() - gap, layout.legend.height()),
                   Qt::AlignRight | Qt::AlignVCenter, kBelowLabel);
  painter.drawText(QRect(layout.legend.right() + gap, layout.legend.top(), width() - layout.legend.right() - gap,
                         layout.legend.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, kAboveLabel);
  painter.drawText(QRect(0, layout.legend.bottom() + 2, width(), metrics.height()), Qt::AlignHCenter,
                   "white: as often as chance expects (z = 0)");
}

bool HeatMap::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    auto* help = static_cast<QHelpEvent*>(event);
    if (const auto cell = CellAt(help->pos())) {
      // Given the cell's rectangle, the tooltip goes away once the pointer leaves the cell, and
      // the next cell can show its own.
      QToolTip::showText(help->globalPos(), CellText(cell->first, cell->second), this,
                         CellRect(cell->first, cell->second));
    } else {
      QToolTip::hideText();
      event->ignore();
    }
    return true;
  }
  return QWidget::event(event);
}

// Callers may pass an index one step outside the map: clamping makes the arrow keys stop at the
// edges. The listener is called even when the cell stays the same, which SetSpans relies on.
void HeatMap::Choose(int span, int number) {
  span_ = std::clamp(span, 0, std::max(0, static_cast<int>(spans_.size()) - 1));
  number_ = std::clamp(number, 0, data::kHighestNumber - 1);
  setAccessibleDescription(CellText(span_, number_));
  if (chosen_) chosen_(CellText(span_, number_));
  update();
}

void HeatMap::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
      return Choose(span_, number_ - 1);
    case Qt::Key_Right:
      return Choose(span_, number_ + 1);
    case Qt::Key_Up:
      return Choose(span_ - 1, number_);
    case Qt::Key_Down:
      return Choose(span_ + 1, number_);
    case Qt::Key_Home:
      return Choose(span_, 0);
    case Qt::Key_End:
      return Choose(span_, data::kHighestNumber - 1);
    default:
      if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setImage(Picture());
        return;
      }
      // The base class ignores keys it has no use for, so they travel on to the parents; Escape
      // can thus reach the window and close it.
      QWidget::keyPressEvent(event);
  }
}

void HeatMap::mousePressEvent(QMouseEvent* event) {
  // Whichever button is pressed chooses the cell; a press outside the cells leaves the choice as
  // it was.
  if (const auto cell = CellAt(event->position().toPoint())) Choose(cell->first, cell->second);
  QWidget::mousePressEvent(event);
}

QImage HeatMap::Picture() const {
  // Without the frame of the chosen cell: as anyone it is shown to would see it.
  const qreal ratio = devicePixelRatioF();
  // The size is in device pixels: 600 by 300 at a ratio of 1.5 makes an image of 900 by 450. With
  // the ratio set on the image, Paint goes on working in the widget's coordinates.
  QImage picture((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  // A painter on an image does not take up the widget's font, and the layout is measured with that
  // one.
  painter.setFont(font());
  Paint(painter, false);
  return picture;
}

void HeatMap::contextMenuEvent(QContextMenuEvent* event) {
  if (menu_ == nullptr) {
    menu_ = new QMenu(this);
    QAction* copy = menu_->addAction(ToQString(shell::ContextMenuItemOf(shell::ContextCommand::CopyPicture).caption));
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, [this] { QGuiApplication::clipboard()->setImage(Picture()); });
  }
  // Opened from the keyboard, the menu appears over the chosen cell, as the pointer may be
  // elsewhere.
  const QPoint at =
      event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : mapToGlobal(CellRect(span_, number_).center());
  // Returns at once, so the menu has to outlive this call; it is kept as a child of the map and
  // used again.
  menu_->popup(at);
}

}  // namespace tavimar::qt
