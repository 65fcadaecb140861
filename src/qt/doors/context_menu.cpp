/*
 * Opens a menu over one screen and lets the keys of its items work while the menu is closed. An
 * event filter on the screen and its client area sees the clicks and keys; Open builds the menu
 * once and refreshes what is enabled each time, and both ways in end at DesktopActions::Choose.
 * MayOpenOn and Enabled are asked before each choice.
 */
#include "qt/doors/context_menu.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>

#include "qt/doors/desktop_actions.h"
#include "qt/windows/text.h"

namespace tavimar::qt {
namespace {

QKeySequence SequenceOf(std::string_view key) {
  return QKeySequence::fromString(ToQString(key), QKeySequence::PortableText);
}

bool OpensTheMenu(const QKeyEvent& key) {
  // The modifiers must match exactly, so Ctrl+Shift+F10 does not open it.
  return (key.key() == Qt::Key_Menu && key.modifiers() == Qt::NoModifier) ||
         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

}  // namespace

ScreenContextMenu::ScreenContextMenu(DesktopActions& actions, ScreenWidget& screen)
    : QObject(&screen), actions_(actions), screen_(screen) {
  screen.installEventFilter(this);
  screen.Client().installEventFilter(this);
}

void ScreenContextMenu::Build() {
  menu_ = new QMenu(&screen_);
  const shell::ViewState screen = screen_.Window()->Screen();
  for (const shell::ContextMenuItem& item : shell::ContextMenuItems()) {
    if (item.groupStart) menu_->addSeparator();
    QAction* action = menu_->addAction(ToQString(item.caption));
    if (shell::KeyChooses(item, screen)) action->setShortcut(SequenceOf(item.key));
    const shell::ContextCommand command = item.command;
    connect(action, &QAction::triggered, this, [this, command] {
      // Asked again here, as things may have changed since Open set the item enabled.
      if (actions_.MayOpenOn(screen_) && actions_.Enabled(command, screen_)) actions_.Choose(command, screen_);
    });
    items_[command] = action;
  }
}

void ScreenContextMenu::Open(QPoint where) {
  if (!actions_.MayOpenOn(screen_)) return;
  if (menu_ == nullptr) Build();
  for (const auto& [command, action] : items_) action->setEnabled(actions_.Enabled(command, screen_));
  menu_->popup(where);
}

QPoint ScreenContextMenu::KeyboardPlace() const {
  const QWidget* focused = screen_.focusWidget();
  // isAncestorOf is false for the client area itself, which then gets its own centre below.
  if (focused != nullptr && screen_.Client().isAncestorOf(focused))
    return focused->mapToGlobal(focused->rect().center());
  return screen_.Client().mapToGlobal(screen_.Client().rect().center());
}

bool ScreenContextMenu::eventFilter(QObject* watched, QEvent* event) {
  // Only these, which never come while the screen is being taken down.
  if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress) return false;
  if (screen_.Window() == nullptr) return false;
  if (watched == &screen_.Client() && event->type() == QEvent::ContextMenu) {
    const auto* request = static_cast<QContextMenuEvent*>(event);
    // A request from the keyboard has no useful pointer position, so the place comes from the
    // focus.
    Open(request->reason() == QContextMenuEvent::Mouse ? request->globalPos() : KeyboardPlace());
    return true;
  }
  // Key presses count at the screen alone, though the client area is watched too.
  if (watched != &screen_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (OpensTheMenu(*key)) {
    Open(KeyboardPlace());
    return true;
  }
  const QKeySequence pressed(key->keyCombination());
  for (const shell::ContextMenuItem& item : shell::ContextMenuItems()) {
    if (!shell::KeyChooses(item, screen_.Window()->Screen()) || SequenceOf(item.key) != pressed) continue;
    // A refused key is passed on, so it can still do whatever it means to the screen.
    if (!actions_.MayOpenOn(screen_) || !actions_.Enabled(item.command, screen_)) return false;
    actions_.Choose(item.command, screen_);
    return true;
  }
  return false;
}

}  // namespace tavimar::qt
