#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "data/csv/draw_import.h"
#include "shell/shell.h"

class QWidget;

namespace tavimar::qt {

// A file of draws in the exchange format dropped on the main window, while no screen is open over
// it, takes the place of the draw history once the user says yes to it; a file that is not sound
// is refused with its first fault. Watches the main window's events; owned by it.
class HistoryDrop final : public QObject {
 public:
  // `dataFile`: the draw-history file, whose backup the question speaks of.
  HistoryDrop(shell::Shell& shell, QWidget& mainWindow, std::string dataFile);

  // What a drop of the file at `path` does: checks it, asks, and replaces the history on a yes.
  // Import Draws comes here too.
  void Import(const QString& path);
  // The same with the file read already (a file handed over is read away from the windows):
  // `ended` is called once the box that tells of it is closed (and the history replaced on a yes).
  void Ask(const QString& path, data::ImportFile read, std::function<void()> ended = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Accepting() const;

  shell::Shell& shell_;
  QWidget& mainWindow_;
  std::string dataFile_;
};

}  // namespace tavimar::qt
