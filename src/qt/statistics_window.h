#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>
#include <optional>
#include <vector>

#include "data/draw_store.h"
#include "qt/figure_table_view.h"
#include "qt/heat_map.h"
#include "shell/statistics_source.h"

namespace tavimar::qt {

// An ordinary window beside the screens that shows what --report and --check compute for the
// history in use: the map of the numbers' counts against chance, the tables of the report, and
// the check of a ticket typed in. It computes no figure itself: they all come from the source.
class StatisticsWindow final : public QWidget {
 public:
  // `store` is the history in use, which it shows as it is whenever it is shown or told of a change.
  StatisticsWindow(shell::StatisticsSource& source, const data::DrawStore& store);

  // The history in use changed: shown anew at once, or when the window is next shown.
  void HistoryChanged();
  // Checks the ticket as if it was typed into the field and checked: empty when it was, else
  // what the window says beside the field.
  QString CheckTicket(const QString& text);
  // Every table shown, the report's and then the ticket's, as tab-separated text with every
  // digit: each table's title line, its header and its rows, a blank line between two.
  QString TablesText() const;
  HeatMap& Map() const { return *map_; }
  QLineEdit& TicketField() const { return *ticketField_; }
  QLabel& TicketProblem() const { return *ticketProblem_; }
  const std::vector<FigureTableView*>& ReportViews() const { return reportViews_; }
  const std::vector<FigureTableView*>& TicketViews() const { return ticketViews_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* ReportTab(std::initializer_list<std::size_t> tables);
  QWidget* TicketTab();
  void Refresh();
  void ShowTicket(const data::DrawRecord& numbers);
  void Save(shell::StatisticsSource::Form form);

  shell::StatisticsSource& source_;
  const data::DrawStore& store_;
  bool stale_ = true;
  std::vector<data::FieldTable> reportTables_;
  std::optional<data::DrawRecord> ticket_;  // the ticket whose check is shown
  std::vector<data::FieldTable> ticketTables_;
  QLabel* summary_;
  HeatMap* map_;
  QLabel* cellLine_;
  QTabWidget* tabs_;
  std::vector<FigureTableView*> reportViews_;
  std::vector<FigureTableView*> ticketViews_;
  QLineEdit* ticketField_ = nullptr;
  QLabel* ticketProblem_ = nullptr;
};

}  // namespace tavimar::qt
