#pragma once

#include <QAbstractTableModel>
#include <QModelIndexList>
#include <QString>
#include <vector>

#include "data/field_table.h"

namespace tavimar::qt {

// A table of figures for a view: each field shown as its column says (rounded where a window has
// no room for every digit, in words where a person reads it so, not at all where it is for
// programs), sorted by its figure where it is one; copied with every digit. Each heading's
// tooltip is the table's explanation.
class FieldTableModel final : public QAbstractTableModel {
 public:
  // The fields set apart in a table (the numbers of a draw that are on the ticket checked), by
  // row and column of the table as given.
  using Marks = std::vector<std::vector<bool>>;

  explicit FieldTableModel(QObject* parent) : QAbstractTableModel(parent) {}

  void SetTable(data::FieldTable table, Marks marks = {});
  const data::FieldTable& Table() const { return table_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void sort(int column, Qt::SortOrder order) override;

  // The fields of these cells as written, a row of the view a line, tab-separated.
  QString CopiedText(const QModelIndexList& cells) const;

 private:
  std::size_t TableRow(int row) const;
  const std::string& Field(int row, int column) const;
  data::FieldTable::Shown ShownAs(int column) const;
  QString Shown(int row, int column) const;
  bool Marked(int row, int column) const;

  data::FieldTable table_;
  Marks marks_;
  std::vector<int> order_;            // the table's row shown in each row of the view
  std::vector<std::size_t> columns_;  // the table's column shown in each column of the view
};

}  // namespace tavimar::qt
