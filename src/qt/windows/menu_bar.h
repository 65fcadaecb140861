#pragma once

#include <QAction>
#include <QMenuBar>
#include <functional>
#include <map>
#include <vector>

#include "resources/menus.h"

namespace tavimar::qt {

// A window's menu bar built from its menu resource, with the "Help" popup at the right end.
// Choosing an item calls onCommand with its command number.
class MenuBar final : public QMenuBar {
 public:
  MenuBar(const resources::MenuResource& menu, std::function<void(int command)> onCommand, QWidget* parent);

  // The item of that command, or null.
  QAction* Action(int command) const;
  // Opens the "Help" popup.
  void OpenHelp();

 private:
  void AddEntries(QMenu& menu, const std::vector<resources::MenuEntry>& entries);
  void AddPopup(QMenuBar& bar, const resources::MenuEntry& popup);

  std::function<void(int)> onCommand_;
  QMenuBar* helpBar_ = nullptr;
  std::map<int, QAction*> actions_;
};

}  // namespace tavimar::qt
