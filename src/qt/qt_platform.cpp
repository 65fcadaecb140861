/*
 * Carries out what the shell asks of its windows with Qt widgets. A map from shell window to
 * widget joins the two sides: CreateWindow adds the entry, DestroyWindow removes it, and the other
 * methods find their widget through it. What the user does goes the other way, from the widget or
 * dialog straight to the shell.
 */
#include "qt/qt_platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace tavimar::qt {

bool QtPlatform::CreateWindow(shell::ScreenWindow& window) {
  // The owner's widget must exist already; without one the new window gets no Qt parent and opens
  // at (0, 0).
  ScreenWidget* owner = window.Owner() != nullptr ? Widget(*window.Owner()) : nullptr;
  auto* widget = new ScreenWidget(
      *shell_, window, [this] { return followFocus_; }, owner);
  widgets_[&window] = widget;
  widget->move(owner != nullptr ? owner->pos() : QPoint(0, 0));
  widget->show();
  return true;
}

void QtPlatform::DestroyWindow(shell::ScreenWindow& window) {
  const auto found = widgets_.find(&window);
  if (found == widgets_.end()) return;
  // The deletion is deferred, so a widget whose own event handler led here is not destroyed under
  // that handler.
  found->second->Detach();
  widgets_.erase(found);
}

void QtPlatform::ShowSurface(shell::ScreenWindow& window) {
  if (ScreenWidget* widget = Widget(window)) widget->Client().update();
}

void QtPlatform::MenuItemChanged(shell::ScreenWindow& window, int command, bool enabled) {
  if (ScreenWidget* widget = Widget(window)) {
    if (QAction* action = widget->MenuAction(command)) action->setEnabled(enabled);
  }
}

void QtPlatform::Activate(shell::ScreenWindow& window) {
  if (ScreenWidget* widget = Widget(window)) {
    widget->raise();
    widget->activateWindow();
  }
}

void QtPlatform::ShowDialog(const resources::DialogResource& dialog, shell::ScreenWindow& parent) {
  auto* box = new DialogBox(dialog, Widget(parent));
  box->setAttribute(Qt::WA_DeleteOnClose);
  shell::Shell* shell = shell_;
  // open() returns at once, so the shell learns of the end only through this signal. Connecting to
  // the box itself ends the connection with it.
  QObject::connect(box, &QDialog::finished, box, [shell] { shell->DialogEnded(); });
  dialog_ = box;
  box->open();
}

void QtPlatform::ShowMessage(std::string_view text, shell::ScreenWindow& parent) {
  // Paths in the text are in the encoding of file names.
  const QString shown = QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  Tell(messages_, shown, Widget(parent));
}

void QtPlatform::Quit() {
  // Leave the event loop once the current event is over.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

ScreenWidget* QtPlatform::Widget(const shell::ScreenWindow& window) const {
  const auto found = widgets_.find(&window);
  return found == widgets_.end() ? nullptr : found->second;
}

}  // namespace tavimar::qt
