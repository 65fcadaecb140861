// The context menu of the screens: where it opens, what it offers where, and its keys, which
// choose its items without it.
#include "qt/doors/context_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QStandardPaths>
#include <filesystem>
#include <fstream>

#include "qt/desktop_program.h"
#include "qt/statistics/statistics_window.h"

namespace tavimar::qt {
namespace {

using testing::DesktopProgram;
using View = shell::ViewState;

// The screen's context menu, once it has been opened; null before.
QMenu* MenuOf(QWidget& screen) {
  const QList<QMenu*> menus = screen.findChildren<QMenu*>(Qt::FindDirectChildrenOnly);
  return menus.isEmpty() ? nullptr : menus.front();
}

bool MenuShown(QWidget& screen) { return MenuOf(screen) != nullptr && MenuOf(screen)->isVisible(); }

void CloseMenu(QWidget& screen) {
  if (MenuOf(screen) != nullptr) MenuOf(screen)->hide();
}

// A right click on the client area, at (x, y) of it (on a button there, if one is).
void RightClick(ScreenWidget& screen, QPoint at = {20, 400}) {
  QWidget* target = screen.Client().childAt(at) != nullptr ? screen.Client().childAt(at) : &screen.Client();
  const QPoint local = target->mapFrom(&screen.Client(), at);
  QContextMenuEvent event(QContextMenuEvent::Mouse, local, target->mapToGlobal(local));
  QApplication::sendEvent(target, &event);
}

// A key pressed where the keyboard focus of the screen is.
void Press(ScreenWidget& screen, QKeyCombination key) {
  QWidget* target = screen.focusWidget() != nullptr ? screen.focusWidget() : &screen;
  QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers());
  QApplication::sendEvent(target, &press);
}

// Each item as the menu shows it: caption, key, and whether it may be chosen.
struct Item {
  QString caption;
  QString key;
  bool enabled;
  friend bool operator==(const Item&, const Item&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Item& item) {
    return out << item.caption.toStdString() << " [" << item.key.toStdString() << "] "
               << (item.enabled ? "enabled" : "grayed");
  }
};

std::vector<Item> Items(QMenu& menu) {
  std::vector<Item> items;
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) {
      items.push_back({"-", {}, false});
    } else {
      items.push_back({action->text(), action->shortcut().toString(QKeySequence::PortableText), action->isEnabled()});
    }
  }
  return items;
}

TEST(ContextMenu, OffersItsItemsWithTheirKeysWhereTheyMayBeChosen) {
  DesktopProgram program;
  EXPECT_EQ(MenuOf(program.Main()), nullptr);  // made when it first opens
  RightClick(program.Main());
  ASSERT_TRUE(MenuShown(program.Main()));
  // On the main window, with no save to undo yet.
  const std::vector<Item> main = {
      {"Copy Picture", "Ctrl+C", true},
      {"Save Picture As\u2026", "Ctrl+S", true},
      {"Print\u2026", "Ctrl+P", true},
      {"-", {}, false},
      {"Import Draws\u2026", "Ctrl+O", true},
      {"Export Draws\u2026", "Ctrl+Shift+S", true},
      {"-", {}, false},
      {"Statistics\u2026", "F9", true},
      {"-", {}, false},
      {"Undo Last Save\u2026", "", false},
  };
  EXPECT_EQ(Items(*MenuOf(program.Main())), main);
  CloseMenu(program.Main());

  // On a screen, the draws are imported and a save undone only on the main window.
  ScreenWidget& screen = program.Open(1000);
  RightClick(screen, {300, 200});
  ASSERT_TRUE(MenuShown(screen));
  std::vector<Item> onScreen = main;
  onScreen[4].enabled = false;
  EXPECT_EQ(Items(*MenuOf(screen)), onScreen);
  CloseMenu(screen);
  screen.Button(1013)->click();

  // On Enter New Data, Ctrl+S is left to the numbers; and a save done, it may be undone.
  data::StoreFile(program.DataFile()).Save(program.State().store.History());
  RightClick(program.Main());
  EXPECT_EQ(Items(*MenuOf(program.Main())).back(), (Item{"Undo Last Save\u2026", "", true}));
  CloseMenu(program.Main());
  program.Open(1006);
  program.Widget(View::EnterDataCalendar).Button(1020)->click();
  ScreenWidget& entry = program.Widget(View::EnterNewData);
  RightClick(entry, {300, 420});
  ASSERT_TRUE(MenuShown(entry));
  EXPECT_EQ(Items(*MenuOf(entry))[1], (Item{"Save Picture As\u2026", "", true}));
  CloseMenu(entry);
}

TEST(ContextMenu, OpensOnlyOnTheScreenOnTopWithNothingOverIt) {
  DesktopProgram program;
  ScreenWidget& calendar = program.Open(1004);
  program.Widget(View::FrequencyChartCalendar).Button(1020)->click();
  ScreenWidget& chart = program.Widget(View::FrequencyChart);
  // Neither the main window nor the calendar under the chart: not by a click, nor by its keys.
  for (ScreenWidget* covered : {&program.Main(), &calendar}) {
    RightClick(*covered);
    Press(*covered, Qt::Key_Menu);
    Press(*covered, QKeyCombination(Qt::ShiftModifier, Qt::Key_F10));
    EXPECT_FALSE(MenuShown(*covered)) << covered->windowTitle().toStdString();
    QGuiApplication::clipboard()->clear();
    Press(*covered, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull()) << covered->windowTitle().toStdString();
  }
  // The chart on top: the Menu key and Shift+F10 open it as a right click does.
  for (const QKeyCombination key : {QKeyCombination(Qt::Key_Menu), QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)}) {
    Press(chart, key);
    EXPECT_TRUE(MenuShown(chart));
    CloseMenu(chart);
  }
  // Not while the chart's help is up over it.
  program.Shell().ChooseMenuItem(*program.Shell().Top(),
                                 program.Shell().Top()->Menu().popups.back().entries.front().command);
  ASSERT_NE(program.Shell().OpenDialog(), nullptr);
  RightClick(chart);
  EXPECT_FALSE(MenuShown(chart));
}

TEST(ContextMenu, TheItemsKeysChooseThemWithoutIt) {
  DesktopProgram program;
  ScreenWidget& screen = program.Open(1000);
  // Ctrl+C: the client area as it is shown, buttons and all, 638 x 440.
  QGuiApplication::clipboard()->clear();
  Press(screen, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), QSize(638, 440));
  EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32),
            screen.Client().grab().toImage().convertToFormat(QImage::Format_RGB32));
  EXPECT_FALSE(MenuShown(screen));

  // Ctrl+S: the file dialog, on a PNG named after the screen in the user's pictures folder, or
  // in the home folder while there is none.
  const testing::TempFolder home;
  std::filesystem::create_directories(home.Path("config"));
  std::ofstream(home.Path("config/user-dirs.dirs")) << "XDG_PICTURES_DIR=\"" << home.Path("Pictures") << "\"\n";
  const testing::EnvironmentFor environment({{"XDG_CONFIG_HOME", home.Path("config")}, {"HOME", home.Path("")}});
  for (const bool pictures : {false, true}) {
    if (pictures) std::filesystem::create_directory(home.Path("Pictures"));
    Press(screen, QKeyCombination(Qt::ControlModifier, Qt::Key_S));
    ASSERT_EQ(testing::OpenWindows<QFileDialog>().size(), 1);
    QFileDialog& dialog = *testing::OpenWindows<QFileDialog>().front();
    EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.directory().absolutePath(),
              QDir(QString::fromStdString(home.Path(pictures ? "Pictures" : ""))).absolutePath());
    EXPECT_EQ(dialog.selectedFiles().value(0).section('/', -1), "Frequency Analyzer.png");
    dialog.reject();
    QApplication::processEvents();
  }

  // F9: the statistics window beside the screens, which it leaves as they are.
  Press(screen, Qt::Key_F9);
  ASSERT_NE(program.Actions().Statistics(), nullptr);
  QWidget* statistics = &program.Actions().Statistics()->Window();
  EXPECT_TRUE(statistics->isVisible());
  EXPECT_FALSE(statistics->isModal());
  EXPECT_EQ(program.State().viewState, View::FrequencyAnalyzer);
  EXPECT_FALSE(screen.Blocked());
  EXPECT_EQ(statistics->parentWidget(), nullptr);
  screen.Button(1013)->click();  // the screens go on as before
  EXPECT_EQ(program.State().viewState, View::MainWindow);
  statistics->close();

  // Ctrl+S on Enter New Data opens nothing.
  program.Open(1006);
  program.Widget(View::EnterDataCalendar).Button(1020)->click();
  Press(program.Widget(View::EnterNewData), QKeyCombination(Qt::ControlModifier, Qt::Key_S));
  EXPECT_TRUE(testing::OpenWindows<QFileDialog>().isEmpty());
}

}  // namespace
}  // namespace tavimar::qt
