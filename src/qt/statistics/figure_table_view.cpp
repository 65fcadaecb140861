#include "qt/statistics/figure_table_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResizeEvent>
#include <QStyle>
#include <algorithm>
#include <functional>
#include <numeric>

namespace tavimar::qt {
namespace {

constexpr int kMeasuredRows = 60;
// A short table is never cut: the long ones beside it give way. Its rows are as tall as their
// fields wrapped.
constexpr int kAlwaysWholeRows = 12;

int WidestWord(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word));
  return widest;
}

// Narrows `widths` (each at least its `least`) until they add up to no more than `room`, each in
// the share of the room it can give.
void Narrow(std::vector<int>& widths, const std::vector<int>& least, int room) {
  const auto total = [](const std::vector<int>& values) { return std::accumulate(values.begin(), values.end(), 0); };
  const int over = total(widths) - room;
  if (over <= 0) return;
  int slack = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) slack += widths[c] - least[c];
  if (slack <= over) {
    widths = least;
    return;
  }
  int taken = 0;
  for (std::size_t c = 0; c < widths.size(); ++c) {
    const int give = static_cast<int>(static_cast<long long>(widths[c] - least[c]) * over / slack);
    widths[c] -= give;
    taken += give;
  }
  // What the rounding down left, from the first that can give it.
  for (std::size_t c = 0; c < widths.size() && taken < over; ++c) {
    const int give = std::min(widths[c] - least[c], over - taken);
    widths[c] -= give;
    taken += give;
  }
}

}  // namespace

FigureTableView::FigureTableView(QWidget* parent) : QTableView(parent), model_(new FieldTableModel(this)) {
  setModel(model_);
  setSortingEnabled(true);
  sortByColumn(-1, Qt::AscendingOrder);  // the table's own order until a header is clicked
  connect(horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] {
    MeasureColumns();
    FitColumns();
  });
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab goes on to the next control
  setWordWrap(true);
  // Its columns fit its width: the fields and headings of words wrap where they must.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  horizontalHeader()->setDefaultAlignment(Qt::Alignment::fromInt(Qt::AlignCenter | Qt::TextWordWrap));
  horizontalHeader()->setTextElideMode(Qt::ElideNone);
  setTextElideMode(Qt::ElideNone);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  // Columns as wide as their first rows need (a column holds figures of one kind): measuring
  // every row of a long table would take longer than the rest of showing it.
  horizontalHeader()->setResizeContentsPrecision(kMeasuredRows);
  // A short table as tall as its rows, a long one as tall as there is room for.
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void FigureTableView::SetTable(data::FieldTable table, FieldTableModel::Marks marks) {
  const QString title = QString::fromStdString(table.title);
  // The columns are measured anew only when a field is longer than any before (sizing them to
  // their contents is the most of showing a long table).
  std::vector<std::size_t> longest(table.header.size(), 0);
  for (const std::vector<std::string>& row : table.rows) {
    for (std::size_t c = 0; c < row.size() && c < longest.size(); ++c) longest[c] = std::max(longest[c], row[c].size());
  }
  const bool measure =
      table.header != model_->Table().header || !std::ranges::equal(longest, longest_, std::less_equal<>());
  if (measure) longest_ = longest;
  model_->SetTable(std::move(table), std::move(marks));
  setAccessibleName(title);
  if (measure) MeasureColumns();
  FitColumns();
}

void FigureTableView::MeasureColumns() {
  resizeColumnsToContents();
  natural_.clear();
  least_.clear();
  const QFontMetrics cells = fontMetrics();
  const QFontMetrics headings = horizontalHeader()->fontMetrics();
  const bool wraps = model_->rowCount() <= kAlwaysWholeRows;
  for (int column = 0; column < model_->columnCount(); ++column) {
    const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int headingLeast = WidestWord(headings, heading) + HeadingPadding(column);
    // The fields of words of a short table wrap; figures and long tables' fields never do.
    int cellLeast = sizeHintForColumn(column);
    if (wraps) {
      int widest = 0;
      int widestWord = 0;
      bool words = false;
      for (int row = 0; row < model_->rowCount(); ++row) {
        const QString field = model_->index(row, column).data().toString();
        widest = std::max(widest, cells.horizontalAdvance(field));
        widestWord = std::max(widestWord, WidestWord(cells, field));
        words = words || field.contains(' ');
      }
      if (words) cellLeast -= widest - widestWord;
    }
    natural_.push_back(columnWidth(column));
    least_.push_back(std::min(columnWidth(column), std::max(cellLeast, headingLeast)));
  }
}

void FigureTableView::FitColumns() {
  if (natural_.size() != static_cast<std::size_t>(model_->columnCount())) return;
  std::vector<int> widths = natural_;
  Narrow(widths, least_, viewport()->width());
  for (int column = 0; column < model_->columnCount(); ++column) {
    if (columnWidth(column) != widths[static_cast<std::size_t>(column)]) {
      setColumnWidth(column, widths[static_cast<std::size_t>(column)]);
    }
  }
  // The headings as tall as the tallest of them wrapped.
  const QFontMetrics headings = horizontalHeader()->fontMetrics();
  int lines = 1;
  for (int column = 0; column < model_->columnCount(); ++column) {
    const QString heading = model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const int room = widths[static_cast<std::size_t>(column)] - HeadingPadding(column);
    const QRect wrapped = headings.boundingRect(QRect(0, 0, std::max(1, room), 1000), Qt::TextWordWrap, heading);
    lines = std::max(lines, (wrapped.height() + headings.height() - 1) / headings.height());
  }
  horizontalHeader()->setMinimumHeight(horizontalHeader()->sizeHint().height() + (lines - 1) * headings.height());
  if (model_->rowCount() <= kAlwaysWholeRows) resizeRowsToContents();
  setMinimumHeight(model_->rowCount() <= kAlwaysWholeRows ? sizeHint().height() : 0);
  updateGeometry();
}

int FigureTableView::HeadingPadding(int column) const {
  // The style's margins, and the room of the sort indicator on the column sorted by (the header's
  // own measure keeps that room on every column).
  const int margin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
  const bool sorted = horizontalHeader()->sortIndicatorSection() == column;
  return 2 * margin + 2 + (sorted ? horizontalHeader()->fontMetrics().height() + 2 * margin : 0);
}

void FigureTableView::resizeEvent(QResizeEvent* event) {
  QTableView::resizeEvent(event);
  FitColumns();
}

void FigureTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(model_->CopiedText(selectionModel()->selectedIndexes()));
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace tavimar::qt
