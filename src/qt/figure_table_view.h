#pragma once

#include <QTableView>
#include <cstddef>
#include <vector>

#include "qt/field_table_model.h"

namespace tavimar::qt {

// A table of figures: sorted by a click on a column's header, its selected cells copied with
// Ctrl+C as tab-separated text with every digit.
class FigureTableView final : public QTableView {
 public:
  explicit FigureTableView(QWidget* parent);

  FieldTableModel& Model() const { return *model_; }
  void SetTable(data::FieldTable table, FieldTableModel::Marks marks = {});

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  FieldTableModel* model_;
  std::vector<std::size_t> longest_;  // the longest field of each column when it was last measured
};

}  // namespace tavimar::qt
