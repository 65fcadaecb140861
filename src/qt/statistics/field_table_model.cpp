/*
 * Feeds a table view from a data::FieldTable without reordering the table itself. Two lists
 * translate the view's coordinates: order_ maps a view row to a table row, and columns_ maps a
 * view column to a table column, skipping hidden ones. SetTable fills both, while sort only
 * permutes order_. Marks and words are looked up by table row, so they stay with their row after a
 * sort.
 */
#include "qt/statistics/field_table_model.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

namespace tavimar::qt {
namespace {

std::optional<double> FigureOf(const std::string& field) {
  bool ok = false;
  const double value = QString::fromStdString(field).toDouble(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

// A figure as the column shows it: every one of a column to the same decimals.
QString Rounded(double figure, data::FieldTable::Shown shown) {
  // Without this, a chance of 0.0004 would show as "0.000" and read as impossible.
  if (shown == data::FieldTable::Shown::Chance && figure < 0.001) return "< 0.001";
  const QString text = QString::number(figure, 'f', shown == data::FieldTable::Shown::Chance ? 3 : 2);
  return text.startsWith('-') && text.toDouble() == 0 ? text.mid(1) : text;  // "-0.00" is a zero
}

}  // namespace

// Everything changes between beginResetModel and endResetModel, so attached views drop their old
// indexes. order_ starts as 0, 1, 2 and so on, which undoes an earlier sort. With shown = InWords,
// Hidden, Chance, columns_ becomes 0, 2.
void FieldTableModel::SetTable(data::FieldTable table, Marks marks) {
  beginResetModel();
  table_ = std::move(table);
  marks_ = std::move(marks);
  order_.resize(table_.rows.size());
  std::iota(order_.begin(), order_.end(), 0);
  columns_.clear();
  for (std::size_t c = 0; c < table_.shown.size(); ++c) {
    if (table_.shown[c] != data::FieldTable::Shown::Hidden) columns_.push_back(c);
  }
  endResetModel();
}

int FieldTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int FieldTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

std::size_t FieldTableModel::TableRow(int row) const {
  return static_cast<std::size_t>(order_[static_cast<std::size_t>(row)]);
}

// Checks no range: the caller keeps row and column below rowCount() and columnCount(), as data and
// CopiedText do.
const std::string& FieldTableModel::Field(int row, int column) const {
  return table_.rows[TableRow(row)][columns_[static_cast<std::size_t>(column)]];
}

data::FieldTable::Shown FieldTableModel::ShownAs(int column) const {
  return table_.shown[columns_[static_cast<std::size_t>(column)]];
}

QString FieldTableModel::Shown(int row, int column) const {
  const std::string& field = Field(row, column);
  const data::FieldTable::Shown shown = ShownAs(column);
  if (shown == data::FieldTable::Shown::InWords) {
    const std::size_t tableColumn = columns_[static_cast<std::size_t>(column)];
    // A row of words holds entries only for the InWords columns, so the entry's position is the
    // number of such columns before this one: with InWords, TwoDecimals, InWords, table column 2
    // reads entry 1. A missing entry falls through to the raw field.
    const auto before =
        std::count(table_.shown.begin(), table_.shown.begin() + static_cast<std::ptrdiff_t>(tableColumn),
                   data::FieldTable::Shown::InWords);
    const std::size_t tableRow = TableRow(row);
    if (tableRow < table_.words.size() && static_cast<std::size_t>(before) < table_.words[tableRow].size()) {
      return QString::fromStdString(table_.words[tableRow][static_cast<std::size_t>(before)]);
    }
  }
  const std::optional<double> figure = FigureOf(field);
  if (!figure || (shown != data::FieldTable::Shown::TwoDecimals && shown != data::FieldTable::Shown::Chance)) {
    return QString::fromStdString(field);
  }
  return Rounded(*figure, shown);
}

// marks_ uses table coordinates and may be shorter than the table; what it does not cover is
// unmarked.
bool FieldTableModel::Marked(int row, int column) const {
  const std::size_t tableRow = TableRow(row);
  const std::size_t tableColumn = columns_[static_cast<std::size_t>(column)];
  return tableRow < marks_.size() && tableColumn < marks_[tableRow].size() && marks_[tableRow][tableColumn];
}

QVariant FieldTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const std::string& field = Field(index.row(), index.column());
  const QString shown = Shown(index.row(), index.column());
  switch (role) {
    case Qt::DisplayRole:
      return shown;
    case Qt::ToolTipRole:
      // Every digit, where the cell shows fewer.
      return ShownAs(index.column()) != data::FieldTable::Shown::InWords && shown != QString::fromStdString(field)
                 ? QVariant(QString::fromStdString(field))
                 : QVariant();
    case Qt::TextAlignmentRole:
      return FigureOf(field) && ShownAs(index.column()) != data::FieldTable::Shown::InWords
                 ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                 : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
      if (Marked(index.row(), index.column())) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      return Marked(index.row(), index.column()) ? QVariant(QPalette().highlight().color().lighter(170)) : QVariant();
    case Qt::AccessibleTextRole:
      return Marked(index.row(), index.column()) ? shown + ", on the ticket" : shown;
    default:
      return {};
  }
}

QVariant FieldTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  const bool heading = orientation == Qt::Horizontal && section >= 0 && section < columnCount();
  if (heading && role == Qt::ToolTipRole && !table_.explanation.empty()) {
    return QString::fromStdString(table_.explanation);
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // The number is the place in the view, so it still runs 1, 2, 3 after a sort.
  if (orientation == Qt::Vertical) return section + 1;
  if (!heading) return {};
  const std::size_t column = columns_[static_cast<std::size_t>(section)];
  if (column < table_.headings.size() && !table_.headings[column].empty()) {
    return QString::fromStdString(table_.headings[column]);
  }
  return QString::fromStdString(table_.header[column]).replace('_', ' ');
}

void FieldTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) return;
  const std::size_t tableColumn = columns_[static_cast<std::size_t>(column)];
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  // Taken after the signal, because a selection model makes its persistent indexes in reply to it.
  // rowsBefore holds table rows, which stay the same while the sort moves view rows.
  const QModelIndexList before = persistentIndexList();
  std::vector<int> rowsBefore;
  for (const QModelIndex& index : before) rowsBefore.push_back(order_[static_cast<std::size_t>(index.row())]);
  // Figures by their value, before texts and empty fields; ties keep the table's order.
  const auto key = [&](int row) {
    // false sorts before true, so figures lead in ascending order; the field text settles equal
    // values such as "1.0" and "1.00".
    const std::string& field = table_.rows[static_cast<std::size_t>(row)][tableColumn];
    const std::optional<double> figure = FigureOf(field);
    return std::tuple(!figure.has_value(), figure.value_or(0), field);
  };
  // Descending order swaps the operands and does not reverse the result, so rows with equal keys
  // keep their relative order both ways.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](int a, int b) { return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a); });
  // The inverse of order_: with order_ = 2, 0, 1 an index on table row 2 moves to view row 0.
  std::map<int, int> viewRowOf;
  for (std::size_t r = 0; r < order_.size(); ++r) viewRowOf[order_[r]] = static_cast<int>(r);
  QModelIndexList after;
  for (std::size_t i = 0; i < rowsBefore.size(); ++i)
    after << index(viewRowOf[rowsBefore[i]], before[static_cast<qsizetype>(i)].column());
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The nested maps put the cells in view order whatever the order of selection, and a cell given
// twice counts once. Fields are copied in full, not rounded. Unselected cells leave no gap:
// columns 0 and 2 give two fields with one tab between them.
QString FieldTableModel::CopiedText(const QModelIndexList& cells) const {
  std::map<int, std::map<int, QString>> rows;
  for (const QModelIndex& cell : cells) {
    if (cell.isValid() && cell.row() < rowCount() && cell.column() < columnCount()) {
      rows[cell.row()][cell.column()] = QString::fromStdString(Field(cell.row(), cell.column()));
    }
  }
  QString text;
  for (const auto& [row, fields] : rows) {
    QStringList line;
    for (const auto& [column, field] : fields) line << field;
    text += line.join('\t') + '\n';
  }
  return text;
}

}  // namespace tavimar::qt
