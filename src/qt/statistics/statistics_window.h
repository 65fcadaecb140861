#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/draw_store.h"
#include "qt/statistics/figure_table_view.h"
#include "qt/statistics/heat_map.h"
#include "qt/statistics/statistics_view.h"
#include "shell/statistics/statistics_source.h"

namespace tavimar::qt {

// An ordinary window beside the screens that shows what --report and --check compute for the
// history in use: the map of the numbers' counts against chance, the tables of the report, and
// the check of a ticket typed in. It computes no figure itself: they all come from the source.
class StatisticsWindow final : public QWidget, public StatisticsView {
 public:
  // `store` is the history in use, which it shows as it is whenever it is shown or told of a change.
  StatisticsWindow(shell::StatisticsSource& source, const data::DrawStore& store);

  QWidget& Window() override { return *this; }
  // Puts the window, not shown yet, beside `main` (the main window) where the screen has room for
  // it, else at its top left: with its frame within the screen's available area, as large as
  // that allows up to the size it is made for. Once the window manager has framed it, its real
  // frame is fitted too.
  void PlaceBeside(const QWidget* main) override;
  void HistoryChanged() override;
  std::string CheckTicket(std::string_view text) override;
  std::string TablesText() const override;
  std::string SaveFigures(const std::string& path, shell::StatisticsSource::Form form) override;
  QImage MapPicture() const override { return map_->Picture(); }
  HeatMap& Map() const { return *map_; }
  QLineEdit& TicketField() const { return *ticketField_; }
  QLabel& TicketProblem() const { return *ticketProblem_; }
  const std::vector<FigureTableView*>& ReportViews() const { return reportViews_; }
  const std::vector<FigureTableView*>& TicketViews() const { return ticketViews_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // A table with its title and explanation above it, added to the layout.
  FigureTableView* AddTable(QVBoxLayout& layout, QWidget* parent);
  void SetTable(FigureTableView& view, data::FieldTable table, FieldTableModel::Marks marks = {});
  QWidget* ReportTab(std::initializer_list<std::size_t> tables);
  QWidget* TicketTab();
  void Refresh();
  void ShowTicket(const data::DrawRecord& numbers);
  void Save(shell::StatisticsSource::Form form);
  // Where FittedClient puts it with that frame, beside the main window as it is now.
  QRect FittedClient(const QMargins& frame) const;
  void Fit(const QMargins& frame);
  void KeepFitted();

  shell::StatisticsSource& source_;
  const data::DrawStore& store_;
  bool stale_ = true;
  bool fitting_ = false;          // placed, and its real frame not yet fitted
  QPointer<const QWidget> main_;  // the window it is placed beside
  std::vector<data::FieldTable> reportTables_;
  std::optional<data::DrawRecord> ticket_;  // the ticket whose check is shown
  std::vector<data::FieldTable> ticketTables_;
  QLabel* summary_;
  HeatMap* map_;
  QLabel* cellLine_;
  QTabWidget* tabs_;
  std::vector<FigureTableView*> reportViews_;
  std::vector<FigureTableView*> ticketViews_;
  std::vector<std::pair<FigureTableView*, QLabel*>> explanations_;  // the label under each table's title
  QLineEdit* ticketField_ = nullptr;
  QLabel* ticketProblem_ = nullptr;
};

}  // namespace tavimar::qt
