#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <string>

#include "qt/printing/desktop_part.h"
#include "qt/statistics/statistics_view.h"
#include "qt/windows/qt_platform.h"
#include "qt/windows/screen_widget.h"
#include "shell/doors/context_menu.h"
#include "shell/history_saver.h"
#include "shell/shell.h"
#include "shell/statistics/statistics_source.h"

namespace tavimar::qt {

// What the program offers beside the screens' own menus: a screen's picture copied, saved or
// printed, the draws imported and exported, the statistics window, and the last save undone.
// The context menus choose them, asking for a file where one is needed; the script interface
// gives the file itself. Everything it shows (the window, the dialogs) is made, and the desktop
// part that holds the window and the printing loaded, when it is first needed.
class DesktopActions {
 public:
  // `dataFile` is the draw-history file in use, whose backup an undo puts back. The desktop part
  // (the statistics window, the printing) is loaded when it is first needed, unless it is given
  // (the tests link it in).
  DesktopActions(shell::Shell& shell, QtPlatform& platform, std::string dataFile, shell::StatisticsSource& statistics,
                 const DesktopPart* desktopPart = nullptr);
  ~DesktopActions();
  DesktopActions(const DesktopActions&) = delete;
  DesktopActions& operator=(const DesktopActions&) = delete;

  // Whether a context menu may open on the screen: it is the one on top and nothing covers it.
  bool MayOpenOn(const ScreenWidget& screen) const;
  // Whether the item may be chosen there (else it is grayed).
  bool Enabled(shell::ContextCommand command, const ScreenWidget& screen) const;
  // Does what the item does, asking for a file where it needs one.
  void Choose(shell::ContextCommand command, ScreenWidget& screen);

  // The same, with the file the dialog would have asked for. Each gives what went wrong, or
  // nothing; what is asked about (a file to import, the undo) is asked in a box as from the menu.
  void CopyPicture(ScreenWidget& screen) const;
  QString SavePicture(ScreenWidget& screen, const QString& path) const;
  QString PrintToPdf(ScreenWidget& screen, const QString& path);
  QString ImportDraws(const QString& path);
  QString ExportDraws(const QString& path) const;
  QString OpenStatistics();
  QString UndoLastSave();

  // Whether draws may be imported now: on the main window, with no screen or dialog over it.
  bool ImportOffered() const;

  // The window, once it has been opened.
  StatisticsView* Statistics() const { return statistics_.get(); }
  // What a screen's picture shows: its client area as the user sees it, buttons and all.
  static QImage PictureOf(ScreenWidget& screen);
  // What a page shows of it: the same at scale 1 (638 x 440) whatever the screen's scale, so that
  // a printed page is the same at every scale.
  static QImage PrintedPictureOf(ScreenWidget& screen);

 private:
  // Tells the saved history's changes to the statistics window.
  class SaveWatch final : public shell::HistorySaver {
   public:
    SaveWatch(shell::HistorySaver* saver, DesktopActions& actions) : saver_(saver), actions_(actions) {}
    data::WriteOutcome Save(const data::DrawHistory& history) override;
    shell::HistorySaver* Watched() const { return saver_; }

   private:
    shell::HistorySaver* saver_;
    DesktopActions& actions_;
  };

  PrintedScreen Printed(ScreenWidget& screen) const;
  // The desktop part, loaded if it is not yet; null, with what the user is told, when it cannot be.
  const DesktopPart* Part(QString& problem);
  void Print(ScreenWidget& screen);
  void Tell(const QString& text, ScreenWidget& screen) const;

  shell::Shell& shell_;
  QtPlatform& platform_;
  std::string dataFile_;
  shell::StatisticsSource& statisticsSource_;
  SaveWatch saveWatch_;
  // The desktop part, which stays loaded once it is (what it made may outlive this).
  const DesktopPart* desktopPart_;
  std::optional<DesktopLoader> loader_;
  std::unique_ptr<StatisticsView> statistics_;
};

}  // namespace tavimar::qt
