// The keyboard on the program's windows: Enter presses the focused push button as Space does,
// Escape leaves a screen as its Exit button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "data/built_in_history.h"
#include "qt/qt_platform.h"
#include "shell/shell.h"
#include "shell/shell_handlers.h"

namespace tavimar::qt {
namespace {

class ScreenKeys : public ::testing::Test {
 protected:
  ScreenKeys() : state_(data::DrawStore(data::BuiltInHistory())), shell_(state_, table_, catalog_, platform_) {
    shell::AddShellHandlers(table_);
    platform_.Attach(shell_);
    shell_.Start();
  }

  ScreenWidget& WidgetOf(int screen) { return *platform_.Widget(*shell_.Find(screen)); }

  // Presses the key where the keyboard focus of that screen's window is.
  void Press(int screen, Qt::Key key) {
    ScreenWidget& window = WidgetOf(screen);
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  int View() const { return state_.viewState; }

  shell::HandlerTable table_;
  shell::ScreenCatalog catalog_;
  shell::AppState state_;
  QtPlatform platform_;
  shell::Shell shell_;
};

TEST_F(ScreenKeys, EnterAndSpacePressTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    WidgetOf(shell::kMainScreen).Button(1009)->setFocus();
    Press(shell::kMainScreen, key);
    EXPECT_EQ(View(), 10);
    WidgetOf(10).Button(1013)->setFocus();
    Press(10, key);
    EXPECT_EQ(View(), shell::kMainScreen);
  }
  // Space as before: pressed and released.
  WidgetOf(shell::kMainScreen).Button(1004)->setFocus();
  Press(shell::kMainScreen, Qt::Key_Space);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(shell::kMainScreen).Button(1004), &release);
  EXPECT_EQ(View(), 5);
}

TEST_F(ScreenKeys, EscapeLeavesAScreenAndNotTheMainWindow) {
  WidgetOf(shell::kMainScreen).Button(1004)->setFocus();
  Press(shell::kMainScreen, Qt::Key_Return);  // the Frequency Chart's calendar
  WidgetOf(5).Button(1020)->setFocus();
  Press(5, Qt::Key_Return);  // the Frequency Chart over it
  ASSERT_EQ(View(), 11);
  Press(11, Qt::Key_Escape);
  EXPECT_EQ(View(), 5);
  Press(5, Qt::Key_Escape);
  EXPECT_EQ(View(), shell::kMainScreen);
  Press(shell::kMainScreen, Qt::Key_Escape);
  EXPECT_TRUE(shell_.Running());
  EXPECT_EQ(View(), shell::kMainScreen);
}

}  // namespace
}  // namespace tavimar::qt
