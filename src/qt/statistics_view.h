#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "shell/statistics_source.h"

namespace tavimar::qt {

// The statistics window as the rest of the program knows it: it is made in the desktop part.
class StatisticsView {
 public:
  virtual ~StatisticsView() = default;

  virtual QWidget& Window() = 0;
  // Puts it, not shown yet, beside the main window `main`, within the screen's available area.
  virtual void PlaceBeside(const QWidget* main) = 0;
  // The history in use changed: shown anew at once, or when the window is next shown.
  virtual void HistoryChanged() = 0;
  // Checks the ticket as if it was typed into the field and checked: empty when it was, else
  // the message that the window shows beside the field as a sentence.
  virtual QString CheckTicket(const QString& text) = 0;
  // Every table shown, the report's and then the ticket's, as tab-separated text with every
  // digit: each table's title line, its header and its rows, a blank line between two.
  virtual QString TablesText() const = 0;
  // Writes into the file what its Save as CSV or Save as JSON button writes there: empty when
  // written, else what the user is told.
  virtual QString SaveFigures(const QString& path, shell::StatisticsSource::Form form) = 0;
  // The map of the counts against chance, as its own menu copies it.
  virtual QImage MapPicture() const = 0;
};

}  // namespace tavimar::qt
