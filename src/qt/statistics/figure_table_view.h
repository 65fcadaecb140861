#pragma once

#include <QTableView>
#include <cstddef>
#include <vector>

#include "qt/statistics/field_table_model.h"

namespace tavimar::qt {

// A table of figures: sorted by a click on a column's header, its selected cells copied with
// Ctrl+C as tab-separated text with every digit. Its columns fit its width: where they are wider
// together, those with room to give are narrowed, their headings and (in a short table) their
// fields of words wrapped, down to the widest word.
class FigureTableView final : public QTableView {
 public:
  explicit FigureTableView(QWidget* parent);

  FieldTableModel& Model() const { return *model_; }
  void SetTable(data::FieldTable table, FieldTableModel::Marks marks = {});

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MeasureColumns();
  void FitColumns();
  // What a heading takes beside its words.
  int HeadingPadding(int column) const;

  FieldTableModel* model_;
  std::vector<std::size_t> longest_;  // the longest field of each column when it was last measured
  std::vector<int> natural_;          // each column's width unwrapped, then the least it wraps to
  std::vector<int> least_;
};

}  // namespace tavimar::qt
