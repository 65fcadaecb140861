/*
 * Builds the menus from a resource tree and reports a chosen item to one callback by its command
 * number. The constructor hands popups to AddPopup, and AddEntries descends through their
 * submenus, filling the map that Action searches. Items of both bars share that map and callback.
 */
#include "qt/windows/menu_bar.h"

#include <QMenu>

#include "qt/windows/text.h"

namespace tavimar::qt {

MenuBar::MenuBar(const resources::MenuResource& menu, std::function<void(int command)> onCommand, QWidget* parent)
    : QMenuBar(parent), onCommand_(std::move(onCommand)) {
  setNativeMenuBar(false);
  // The last popup, "Help", goes on a bar of its own in the right corner.
  for (std::size_t i = 0; i + 1 < menu.popups.size(); ++i) AddPopup(*this, menu.popups[i]);
  // A lone popup goes straight to the corner. With none, the loop above does not run either and
  // helpBar_ stays null, which OpenHelp checks.
  if (!menu.popups.empty()) {
    helpBar_ = new QMenuBar(this);
    helpBar_->setNativeMenuBar(false);
    AddPopup(*helpBar_, menu.popups.back());
    setCornerWidget(helpBar_, Qt::TopRightCorner);
  }
}

QAction* MenuBar::Action(int command) const {
  const auto found = actions_.find(command);
  return found == actions_.end() ? nullptr : found->second;
}

void MenuBar::OpenHelp() {
  if (helpBar_ != nullptr && !helpBar_->actions().isEmpty()) helpBar_->setActiveAction(helpBar_->actions().front());
}

void MenuBar::AddPopup(QMenuBar& bar, const resources::MenuEntry& popup) {
  QMenu* menu = bar.addMenu(ToQString(popup.caption));
  AddEntries(*menu, popup.entries);
}

void MenuBar::AddEntries(QMenu& menu, const std::vector<resources::MenuEntry>& entries) {
  for (const resources::MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      AddEntries(*menu.addMenu(ToQString(entry.caption)), entry.entries);
      continue;
    }
    QAction* action = menu.addAction(ToQString(entry.caption));
    const int command = entry.command;
    connect(action, &QAction::triggered, this, [this, command] { onCommand_(command); });
    // If a command appears twice, both items work but Action finds the later one.
    actions_[command] = action;
  }
}

}  // namespace tavimar::qt
