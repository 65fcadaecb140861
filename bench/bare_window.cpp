// The yardstick for the analyser's start-up: a bare Qt window of the main window's shape, with
// the same menu popups and items on a plain menu bar and the same eleven push buttons at the same
// places, shown, painted once and then ended, as the analyser ends on an empty script. What the
// analyser needs beyond this is its own cost.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include "qt/text.h"
#include "resources/menus.h"
#include "shell/screen_geometry.h"
#include "shell/screen_table.h"

namespace {

using namespace tavimar;
using qt::ToQString;

void AddEntries(QMenu& menu, const std::vector<resources::MenuEntry>& entries) {
  for (const resources::MenuEntry& entry : entries) {
    if (entry.IsPopup()) {
      AddEntries(*menu.addMenu(ToQString(entry.caption)), entry.entries);
    } else {
      menu.addAction(ToQString(entry.caption));
    }
  }
}

// Ends the program once the widget it watches has been painted.
class QuitAfterPaint final : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, &QCoreApplication::quit);
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const shell::ScreenDefinition& main = shell::ScreenDefinitionOf(shell::ViewState::MainWindow);
  QWidget window;
  window.setWindowTitle(ToQString(main.title));
  auto* menuBar = new QMenuBar(&window);
  for (const resources::MenuEntry& popup : resources::FindMenu(main.menuName)->popups) {
    AddEntries(*menuBar->addMenu(ToQString(popup.caption)), popup.entries);
  }
  auto* client = new QWidget(&window);
  client->setFixedSize(shell::kClientWidth, shell::kClientHeight);
  for (const shell::ButtonDefinition& definition : main.buttons) {
    auto* button = new QPushButton(ToQString(definition.caption), client);
    button->setGeometry(definition.left, definition.top, definition.width, definition.height);
  }
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(menuBar);
  layout->addWidget(client);
  QuitAfterPaint quit;
  client->installEventFilter(&quit);
  window.show();
  return QApplication::exec();
}
