#pragma once

#include <QImage>
#include <QWidget>

#include "shell/statistics/statistics_panel.h"

namespace tavimar::qt {

// The statistics window as the rest of the program knows it (it is made in the desktop part):
// what any front end's has, and what only a window of Qt's has.
class StatisticsView : public shell::StatisticsPanel {
 public:
  virtual QWidget& Window() = 0;
  // Puts it, not shown yet, beside the main window `main`, within the screen's available area.
  virtual void PlaceBeside(const QWidget* main) = 0;
  // The map of the counts against chance, as its own menu copies it.
  virtual QImage MapPicture() const = 0;
};

}  // namespace tavimar::qt
