/*
 * Performs the script commands that go beyond the screens' menus, by calling the same actions as
 * the desktop's menu items and buttons. A problem travels back as text, and an empty string means
 * success. The script's focus is a flag kept here and combined with the statistics window's real
 * visibility, so closing that window takes the focus away without a notice.
 */
#include "qt/script/desktop_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QPushButton>
#include <utility>

#include "qt/doors/desktop_actions.h"
#include "qt/files/png_file.h"
#include "shell/script/script_formats.h"

namespace tavimar::qt {

QWidget* DesktopScript::StatisticsWidget() const {
  const DesktopActions* actions = platform_.Actions();
  return actions != nullptr && actions->Statistics() != nullptr ? &actions->Statistics()->Window() : nullptr;
}

bool DesktopScript::OnStatistics() const {
  // The flag stays set when the window is closed, so both are checked each time; a true result
  // also means that the statistics view exists.
  return onStatistics_ && StatisticsWidget() != nullptr && StatisticsWidget()->isVisible();
}

QString DesktopScript::FocusStatistics() {
  QWidget* window = StatisticsWidget();
  if (window == nullptr || !window->isVisible()) return "the statistics window is not open (statistics opens it)";
  window->raise();
  window->activateWindow();
  onStatistics_ = true;
  return {};
}

QMessageBox* DesktopScript::OpenBox() {
  QMessageBox* open = nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // With several visible boxes the last one in Qt's list wins.
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) open = box;
  }
  return open;
}

QString DesktopScript::PressButton(const QString& text) const {
  // The question of a close or a dialog of the screens, else another box (an import's question).
  QWidget* open = platform_.ModalBox() != nullptr ? platform_.ModalBox() : OpenBox();
  if (open == nullptr) return "no box or dialog is open";
  for (QPushButton* button : open->findChildren<QPushButton*>()) {
    if (button->isVisible() && shell::ShownCaption(button->text().toStdString()) == text.toStdString()) {
      // A disabled button matches too; its click does nothing and no error is reported.
      button->click();
      return {};
    }
  }
  return "the box has no button " + text;
}

std::vector<std::string> DesktopScript::BoxLines(const QMessageBox& box) {
  return {"caption " + shell::Quoted(box.windowTitle().toStdString()),
          "text " + shell::Quoted(box.text().toStdString())};
}

DesktopScript::Result DesktopScript::Perform(shell::ScriptCommandId id, const ScriptLine& line,
                                             shell::ScreenWindow& screen) {
  using enum shell::ScriptCommandId;
  // Handled before the actions are looked up, because pressing a button needs only an open box.
  if (id == Press) return {PressButton(line.rest), {}};
  DesktopActions* actions = platform_.Actions();
  if (actions == nullptr) return {"not offered by this program", {}};
  ScreenWidget& widget = *platform_.Widget(screen);
  StatisticsView* statistics = actions->Statistics();
  switch (id) {
    case Copy:
      if (OnStatistics()) {
        // OnStatistics() has just shown that the view exists, so `statistics` is not null here.
        QGuiApplication::clipboard()->setImage(statistics->MapPicture());
      } else {
        actions->CopyPicture(widget);
      }
      return {};
    case Clipboard: {
      const QImage image = QGuiApplication::clipboard()->image();
      if (image.isNull()) return {"the clipboard holds no picture", {}};
      return {SavePng(image, line.rest), {}};
    }
    case Picture:
      return {actions->SavePicture(widget, line.rest), {}};
    case Print:
      return {actions->PrintToPdf(widget, line.rest), {}};
    case Import:
      return {actions->ImportDraws(line.rest), {}};
    case Export:
      return {actions->ExportDraws(line.rest), {}};
    case Undo:
      return {actions->UndoLastSave(), {}};
    case Statistics: {
      const QString problem = actions->OpenStatistics();
      if (!problem.isEmpty()) return {problem, {}};
      // Set only after a successful opening, so a failed one leaves the script's focus where it
      // was.
      onStatistics_ = true;
      return {};
    }
    case Check:
    case Tables:
    case Save: {
      // The view is dereferenced unchecked: the caller must have made sure that it exists.
      shell::PanelScript done = shell::PerformOnStatistics(id, line.rest.toStdString(), *statistics);
      // The error may name a file, so its bytes are decoded as a file name.
      return {QFile::decodeName(done.error.c_str()), std::move(done.lines)};
    }
    default:
      return {"not one of the desktop's commands", {}};
  }
}

}  // namespace tavimar::qt
