/*
 * Serves a table of text fields to a Qt view, with sorting and copying. The table's rows never
 * move: `order_` gives the table row behind each view row, and sort rearranges only that. Cells
 * are read through Field and Marked, which do this translation, so marks stay with their rows.
 * Figures are shortened only for showing, while sorting and copying work on the fields as written.
 */
#include "qt/field_table_model.h"

#include <QFont>
#include <QPalette>
#include <algorithm>
#include <map>
#include <numeric>
#include <optional>

namespace tavimar::qt {
namespace {

// The whole field has to be a number: "12" is a figure, "12 of 40" is not.
std::optional<double> FigureOf(const std::string& field) {
  bool ok = false;
  const double value = QString::fromStdString(field).toDouble(&ok);
  return ok ? std::optional(value) : std::nullopt;
}

QString Shown(const std::string& field, data::FieldTable::Shown shown) {
  const std::optional<double> figure = FigureOf(field);
  if (!figure || shown == data::FieldTable::Shown::AsWritten) return QString::fromStdString(field);
  // Three significant digits, not decimals: 0.012345 shows as 0.0123 and 1234.5 as 1.23e+03.
  if (shown == data::FieldTable::Shown::ThreeDigits) return QString::number(*figure, 'g', 3);
  QString text = QString::number(*figure, 'f', 2);
  // A small negative figure such as -0.004 rounds to "-0.00", which would show a sign on a zero.
  return text == "-0.00" ? "0.00" : text;
}

}  // namespace

// Table, marks and order change together inside the reset, so a view never sees one without the
// others. An earlier sort is not carried over. Each row, and `shown`, needs an entry for every
// column of the header, as the cells are looked up by the header's count.
void FieldTableModel::SetTable(data::FieldTable table, Marks marks) {
  beginResetModel();
  table_ = std::move(table);
  marks_ = std::move(marks);
  order_.resize(table_.rows.size());
  std::iota(order_.begin(), order_.end(), 0);
  endResetModel();
}

// The table is flat, so a cell, when asked as a parent, has no rows.
int FieldTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.rows.size());
}

int FieldTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(table_.header.size());
}

const std::string& FieldTableModel::Field(int row, int column) const {
  return table_.rows[static_cast<std::size_t>(order_[static_cast<std::size_t>(row)])][static_cast<std::size_t>(column)];
}

// The marks may cover fewer rows or columns than the table, or none; what they don't reach is
// unmarked.
bool FieldTableModel::Marked(int row, int column) const {
  const auto tableRow = static_cast<std::size_t>(order_[static_cast<std::size_t>(row)]);
  return tableRow < marks_.size() && static_cast<std::size_t>(column) < marks_[tableRow].size() &&
         marks_[tableRow][static_cast<std::size_t>(column)];
}

QVariant FieldTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const std::string& field = Field(index.row(), index.column());
  const data::FieldTable::Shown shown = table_.shown[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole:
      return Shown(field, shown);
    case Qt::ToolTipRole:
      // Every digit, where the cell shows fewer.
      return Shown(field, shown) != QString::fromStdString(field) ? QVariant(QString::fromStdString(field))
                                                                  : QVariant();
    case Qt::TextAlignmentRole:
      // Goes by the field, not the column, so a text among figures stays on the left.
      return FigureOf(field) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
      if (Marked(index.row(), index.column())) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    case Qt::BackgroundRole:
      return Marked(index.row(), index.column()) ? QVariant(QPalette().highlight().color().lighter(170)) : QVariant();
    // Says the mark in words, as the bold type and the background can't be heard.
    case Qt::AccessibleTextRole:
      return Marked(index.row(), index.column()) ? Shown(field, shown) + ", on the ticket" : Shown(field, shown);
    default:
      return {};
  }
}

QVariant FieldTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // Numbers the places in the view, so they still run from 1 downwards after a sort.
  if (orientation == Qt::Vertical) return section + 1;
  if (section < 0 || section >= columnCount()) return {};
  return QString::fromStdString(table_.header[static_cast<std::size_t>(section)]).replace('_', ' ');
}

void FieldTableModel::sort(int column, Qt::SortOrder order) {
  if (column < 0 || column >= columnCount()) return;
  emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
  const QModelIndexList before = persistentIndexList();
  std::vector<int> rowsBefore;
  // Notes the table row behind each persistent index now, since `order_` is about to change and
  // the view row alone would no longer tell it.
  for (const QModelIndex& index : before) rowsBefore.push_back(order_[static_cast<std::size_t>(index.row())]);
  // Figures by their value, before texts and empty fields; ties keep the table's order.
  const auto key = [&](int row) {
    const std::string& field = table_.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    const std::optional<double> figure = FigureOf(field);
    // False sorts before true, which puts figures first: 9, 10, "n/a". Texts all count as 0 and
    // compare as written, and so do figures of equal value, such as "1" and "1.0".
    return std::tuple(!figure.has_value(), figure.value_or(0), field);
  };
  // Descending swaps the operands instead of negating the test, which would call equal rows less
  // than each other and break the sort. It also brings texts before figures. Rows with the same
  // field keep the order they had before this sort.
  std::stable_sort(order_.begin(), order_.end(),
                   [&](int a, int b) { return order == Qt::AscendingOrder ? key(a) < key(b) : key(b) < key(a); });
  // The reverse of `order_`. If that is now 2, 0, 1, table row 0 is at view row 1, and an index
  // that stood on it moves there.
  std::map<int, int> viewRowOf;
  for (std::size_t r = 0; r < order_.size(); ++r) viewRowOf[order_[r]] = static_cast<int>(r);
  QModelIndexList after;
  for (std::size_t i = 0; i < rowsBefore.size(); ++i)
    after << index(viewRowOf[rowsBefore[i]], before[static_cast<qsizetype>(i)].column());
  // Pairs the two lists by position, so `after` must follow the order of `before`. This keeps a
  // selection on its rows.
  changePersistentIndexList(before, after);
  emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

// The maps put the cells in the view's order, however they were picked, and a cell given twice
// counts once. Columns not picked leave no gap: columns 0 and 2 come out side by side. Every line
// ends in a line break, and no valid cells give an empty text.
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
