#include "qt/figure_table_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>

namespace tavimar::qt {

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
  horizontalHeader()->setStretchLastSection(true);
  // A short table as tall as its rows, a long one as tall as there is room for.
  setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
}

void FigureTableView::SetTable(data::FieldTable table, FieldTableModel::Marks marks) {
  const QString title = QString::fromStdString(table.title);
  model_->SetTable(std::move(table), std::move(marks));
  setAccessibleName(title);
  resizeColumnsToContents();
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
