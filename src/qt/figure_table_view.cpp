#include "qt/figure_table_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>
#include <functional>

namespace tavimar::qt {
namespace {

constexpr int kMeasuredRows = 60;

}  // namespace

FigureTableView::FigureTableView(QWidget* parent) : QTableView(parent), model_(new FieldTableModel(this)) {
  setModel(model_);
  setSortingEnabled(true);
  sortByColumn(-1, Qt::AscendingOrder);  // the table's own order until a header is clicked
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setTabKeyNavigation(false);  // Tab goes on to the next control
  setWordWrap(false);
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
  if (measure) resizeColumnsToContents();
  // A short table is never cut: the long ones beside it give way.
  constexpr int kAlwaysWholeRows = 12;
  setMinimumHeight(model_->rowCount() <= kAlwaysWholeRows ? sizeHint().height() : 0);
}

void FigureTableView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    QGuiApplication::clipboard()->setText(model_->CopiedText(selectionModel()->selectedIndexes()));
    return;
  }
  QTableView::keyPressEvent(event);
}

}  // namespace tavimar::qt
