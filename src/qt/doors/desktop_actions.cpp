/*
 * Carries out the commands of a screen's context menu: pictures, printing, import and export of
 * draws, statistics and undoing a save. Choose runs the command and shows on the screen a problem
 * text that comes back, an empty text meaning there is none to show. Dialogs answer later, so
 * their handlers keep a guarded pointer to the screen. While it lives, the object also stands
 * between the shell and its history saver, to tell an existing statistics window when a save
 * succeeds.
 */
#include "qt/doors/desktop_actions.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <utility>

#include "data/csv/draw_csv.h"
#include "data/date_texts.h"
#include "data/draw_calendar.h"
#include "data/store_file.h"
#include "qt/files/file_question.h"
#include "qt/files/png_file.h"
#include "qt/files/saved_file.h"
#include "qt/windows/text.h"
#include "qt/windows/user_message.h"
#include "qt/windows/window_modality.h"
#include "shell/doors/history_import.h"
#include "shell/doors/save_undo.h"

namespace tavimar::qt {
namespace {

using shell::ContextCommand;

// Where a file dialog starts: the user's folder for such files, or the home folder while there is none.
QString Folder(QStandardPaths::StandardLocation location) {
  // This names a folder even where none exists, hence the test.
  const QString folder = QStandardPaths::writableLocation(location);
  return QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

QString FileNameOnly(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

}  // namespace

data::WriteOutcome DesktopActions::SaveWatch::Save(const data::DrawHistory& history) {
  // With no saver to pass the history to, the save counts as written, so the statistics still
  // follow.
  data::WriteOutcome kept = saver_ != nullptr ? saver_->Save(history) : data::WriteOutcome{true, {}};
  if (kept.written && actions_.statistics_) {
    // The history in use becomes the one kept once this returns.
    StatisticsView* window = actions_.statistics_.get();
    QTimer::singleShot(0, &window->Window(), [window] { window->HistoryChanged(); });
  }
  return kept;
}

DesktopActions::DesktopActions(shell::Shell& shell, QtPlatform& platform, std::string dataFile,
                               shell::StatisticsSource& statistics, const DesktopPart* desktopPart)
    : shell_(shell),
      platform_(platform),
      dataFile_(std::move(dataFile)),
      statisticsSource_(statistics),
      saveWatch_(shell.State().historySaver, *this),
      desktopPart_(desktopPart) {
  // The former saver was taken into saveWatch_ before this line; taken afterwards, the watch would
  // hold itself and call itself without end.
  shell_.State().historySaver = &saveWatch_;
  platform_.OfferContextMenus(this);
}

// The shell and the platform are only referred to and may live on, so neither may keep a pointer
// to this object.
DesktopActions::~DesktopActions() {
  platform_.OfferContextMenus(nullptr);
  shell_.State().historySaver = saveWatch_.Watched();
}

bool DesktopActions::MayOpenOn(const ScreenWidget& screen) const {
  // Without the null test a screen that has no window would match a shell that has no top window.
  return screen.Window() != nullptr && screen.Window() == shell_.Top() && !screen.Blocked() &&
         shell_.OpenDialog() == nullptr && platform_.ModalBox() == nullptr;
}

// Any active modal widget stops an import, so ImportDraws called from within a modal file dialog
// would be refused.
bool DesktopActions::ImportOffered() const {
  return platform_.Drop() != nullptr && shell_.Top() == shell_.MainWindow() && shell_.OpenDialog() == nullptr &&
         QApplication::activeModalWidget() == nullptr;
}

bool DesktopActions::Enabled(ContextCommand command, const ScreenWidget& screen) const {
  const bool main = screen.Window() != nullptr && screen.Window() == shell_.MainWindow();
  if (shell::ContextMenuItemOf(command).mainWindowOnly && !main) return false;
  switch (command) {
    case ContextCommand::ImportDraws:
      return ImportOffered();
    case ContextCommand::UndoLastSave:
      // Only the backup's presence is tested here; whether it can be read shows when UndoLastSave
      // reads it.
      return QFileInfo(QFile::decodeName(data::BackupPathOf(dataFile_).c_str())).isFile();
    default:
      return true;
  }
}

void DesktopActions::Choose(ContextCommand command, ScreenWidget& screen) {
  QPointer<ScreenWidget> guard(&screen);
  // The screen may be closed before a dialog is answered; a problem then goes untold.
  const auto tellOnScreen = [this, guard](const QString& problem) {
    if (!problem.isEmpty() && guard != nullptr) Tell(problem, *guard);
  };
  switch (command) {
    case ContextCommand::CopyPicture:
      CopyPicture(screen);
      return;
    case ContextCommand::SavePicture:
      AskForFile(screen,
                 {"Save Picture As", true, "PNG pictures (*.png)", "png", FileKind::Picture,
                  Folder(QStandardPaths::PicturesLocation), FileNameOf(screen.windowTitle(), "png")},
                 [this, guard, tellOnScreen](const QString& path) {
                   // The picture is taken once the file is chosen, so it shows the screen as it is
                   // then.
                   if (guard != nullptr) tellOnScreen(SavePicture(*guard, path));
                 });
      return;
    case ContextCommand::Print:
      Print(screen);
      return;
    case ContextCommand::ImportDraws:
      AskForFile(screen,
                 {"Import Draws", false, "CSV files (*.csv);;All files (*)", QString(), FileKind::Draws,
                  Folder(QStandardPaths::DocumentsLocation), QString()},
                 [this, guard, tellOnScreen](const QString& path) {
                   // Once the dialog is gone, which holds the main window while it is up.
                   QTimer::singleShot(0, guard, [this, tellOnScreen, path] { tellOnScreen(ImportDraws(path)); });
                 });
      return;
    case ContextCommand::ExportDraws:
      // The file is written even if the screen has gone; only telling of a problem needs it.
      AskForFile(screen,
                 {"Export Draws", true, "CSV files (*.csv)", "csv", FileKind::Draws,
                  Folder(QStandardPaths::DocumentsLocation), "draws.csv"},
                 [this, tellOnScreen](const QString& path) { tellOnScreen(ExportDraws(path)); });
      return;
    case ContextCommand::Statistics:
      tellOnScreen(OpenStatistics());
      return;
    case ContextCommand::UndoLastSave:
      tellOnScreen(UndoLastSave());
      return;
  }
}

// Taken at the screen's scale: at scale 2 a client area of 400 by 300 gives 800 by 600 pixels,
// where PrintedPictureOf gives 400 by 300.
QImage DesktopActions::PictureOf(ScreenWidget& screen) { return screen.Client().grab().toImage(); }

QImage DesktopActions::PrintedPictureOf(ScreenWidget& screen) {
  // An image of one pixel a pixel: the widgets paint on it as at scale 1, whatever the screen's.
  ClientArea& client = screen.Client();
  QImage picture(client.size(), QImage::Format_RGB32);
  client.render(&picture);
  return picture;
}

void DesktopActions::CopyPicture(ScreenWidget& screen) const {
  QGuiApplication::clipboard()->setImage(PictureOf(screen));
}

QString DesktopActions::SavePicture(ScreenWidget& screen, const QString& path) const {
  return SavePng(PictureOf(screen), path);
}

PrintedScreen DesktopActions::Printed(ScreenWidget& screen) const {
  // Draws are numbered from 0, so with 3 in the store the newest is 2.
  const int newest = shell_.State().store.DrawCount() - 1;
  return {screen.windowTitle(), "The newest draw: " + ToQString(data::DrawLongDate(newest)), PrintedPictureOf(screen)};
}

const DesktopPart* DesktopActions::Part(QString& problem) {
  // A part given at construction is used as it is; otherwise the loader is made on first need, and
  // a part it returns is kept. After a failure the next call asks the loader again. The problem is
  // set only when null is returned.
  if (desktopPart_ == nullptr) {
    if (!loader_) loader_.emplace();
    desktopPart_ = loader_->Get();
    if (desktopPart_ == nullptr) problem = QFile::decodeName(loader_->Problem().c_str());
  }
  return desktopPart_;
}

QString DesktopActions::PrintToPdf(ScreenWidget& screen, const QString& path) {
  QString problem;
  const DesktopPart* part = Part(problem);
  return part != nullptr ? part->printToPdf(Printed(screen), path) : problem;
}

void DesktopActions::Print(ScreenWidget& screen) {
  QString problem;
  const DesktopPart* part = Part(problem);
  if (part == nullptr) return Tell(problem, screen);
  QPointer<ScreenWidget> guard(&screen);
  // Printed runs before the dialog opens, so the page shows the screen as it was when the command
  // was chosen.
  part->print(Printed(screen), screen, [this, guard](const QString& failure) {
    if (!failure.isEmpty() && guard != nullptr) Tell(failure, *guard);
  });
}

QString DesktopActions::ImportDraws(const QString& path) {
  // This also makes sure that Drop() is not null below. An empty answer means that the file was
  // handed over, not that its draws are in.
  if (!ImportOffered()) return "draws are imported on the main window, while no screen or dialog is open over it";
  platform_.Drop()->Import(path);
  return {};
}

QString DesktopActions::ExportDraws(const QString& path) const {
  if (const std::string refusal = shell::ExportRefusal(QFile::encodeName(path).toStdString(), dataFile_);
      !refusal.empty()) {
    return QFile::decodeName(refusal.c_str());
  }
  return SaveFile(QByteArray::fromStdString(data::FormatDrawCsv(shell_.State().store.History())), path);
}

QString DesktopActions::OpenStatistics() {
  const std::string noFigures = statisticsSource_.Problem();
  if (!noFigures.empty()) return QFile::decodeName(noFigures.c_str());
  // The window is made and placed once; later calls bring the same one forward without placing it
  // again.
  if (!statistics_) {
    QString problem;
    const DesktopPart* part = Part(problem);
    if (part == nullptr) return problem;
    statistics_ = part->statisticsWindow(statisticsSource_, shell_.State().store);
    statistics_->PlaceBeside(shell_.MainWindow() != nullptr ? platform_.Widget(*shell_.MainWindow()) : nullptr);
  }
  QWidget& window = statistics_->Window();
  window.show();
  window.raise();
  window.activateWindow();
  return {};
}

QString DesktopActions::UndoLastSave() {
  if (shell_.MainWindow() == nullptr || shell_.Top() != shell_.MainWindow()) {
    return "the last save is undone on the main window, while no screen is open over it";
  }
  ScreenWidget& main = *platform_.Widget(*shell_.MainWindow());
  const std::string backup = data::BackupPathOf(dataFile_);
  // Read before the question, which needs its draw count; a Yes applies this copy, even if the
  // file has changed since.
  data::StoredHistory stored = data::ReadStoreFile(backup);
  if (stored.missing) return "there is no save to undo: " + QFile::decodeName(backup.c_str()) + " is not there";
  if (!stored.history) {
    // Told here, so the empty text returned next does not mean success but keeps Choose from
    // telling it twice.
    Tell(QFile::decodeName(shell::NotUndoneText("the backup " + backup + " cannot be used: " + stored.reason).c_str()),
         main);
    return {};
  }
  const std::string backupName = FileNameOnly(backup).toStdString();
  QMessageBox* question = QuestionBox(
      QFile::decodeName(shell::UndoSaveQuestion(stored.history->DrawCount(), shell_.State().store.DrawCount(),
                                                backupName, data::NextBackupOf(dataFile_))
                            .c_str()),
      main);
  QPointer<ScreenWidget> guard(&main);
  QObject::connect(question, &QMessageBox::finished, question,
                   [this, guard, history = std::move(*stored.history)](int answer) mutable {
                     if (answer != QMessageBox::Yes) return;
                     // The history is applied even if the main window has gone; only telling of a
                     // refusal needs it.
                     if (const auto refused = shell::ApplyImport(shell_.State(), std::move(history));
                         refused && guard) {
                       Tell(QFile::decodeName(shell::NotUndoneText(*refused).c_str()), *guard);
                     }
                   });
  OpenOverOwner(*question);
  return {};
}

void DesktopActions::Tell(const QString& text, ScreenWidget& screen) const {
  // The qualifier is needed: a plain Tell would find this member and not the free function.
  qt::Tell(MessageOutput::Box, text, &screen);
}

}  // namespace tavimar::qt
