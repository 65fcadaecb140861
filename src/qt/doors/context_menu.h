#pragma once

#include <QMenu>
#include <QObject>
#include <QPoint>
#include <map>

#include "qt/windows/screen_widget.h"
#include "shell/doors/context_menu.h"

namespace tavimar::qt {

class DesktopActions;

// The context menu of one screen: a right click on its client area, the Menu key or Shift+F10
// opens it, and the keys of its items choose them without it. It opens only on the screen on
// top, while nothing covers it; the menu is made the first time it opens. Owned by the screen.
class ScreenContextMenu final : public QObject {
 public:
  ScreenContextMenu(DesktopActions& actions, ScreenWidget& screen);

  // Opens the menu at `where` (in global coordinates) unless the screen is covered.
  void Open(QPoint where);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  // Where a menu opened by a key goes: on the button with the focus, else amid the client area.
  QPoint KeyboardPlace() const;

  DesktopActions& actions_;
  ScreenWidget& screen_;
  QMenu* menu_ = nullptr;
  std::map<shell::ContextCommand, QAction*> items_;
};

}  // namespace tavimar::qt
