// The keyboard on the program's windows: Enter presses the focused push button as Space does,
// Escape leaves a screen as its Exit button does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>

#include "data/built_in_history.h"
#include "program/composition.h"
#include "qt/qt_platform.h"
#include "shell/shell.h"

namespace tavimar::qt {
namespace {

using View = shell::ViewState;

class ScreenKeys : public ::testing::Test {
 protected:
  ScreenKeys()
      : state_(data::DrawStore(data::BuiltInHistory())),
        shell_(state_, program_.handlers, program_.catalog, platform_) {
    platform_.Attach(shell_);
    shell_.Start();
  }

  ScreenWidget& WidgetOf(shell::ViewState screen) { return *platform_.Widget(*shell_.Find(screen)); }

  // Presses the key where the keyboard focus of that screen's window is.
  void Press(shell::ViewState screen, Qt::Key key) {
    ScreenWidget& window = WidgetOf(screen);
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
  }

  shell::ViewState View() const { return state_.viewState; }

  const program::Composition program_ = program::Compose();
  shell::AppState state_;
  QtPlatform platform_;
  shell::Shell shell_;
};

TEST_F(ScreenKeys, EnterAndSpacePressTheFocusedButton) {
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
    WidgetOf(View::MainWindow).Button(1009)->setFocus();
    Press(View::MainWindow, key);
    EXPECT_EQ(View(), View::RandomGenerator);
    WidgetOf(View::RandomGenerator).Button(1013)->setFocus();
    Press(View::RandomGenerator, key);
    EXPECT_EQ(View(), View::MainWindow);
  }
  // Space as before: pressed and released.
  WidgetOf(View::MainWindow).Button(1004)->setFocus();
  Press(View::MainWindow, Qt::Key_Space);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(View::MainWindow).Button(1004), &release);
  EXPECT_EQ(View(), View::FrequencyChartCalendar);
}

TEST_F(ScreenKeys, EscapeLeavesAScreenAndNotTheMainWindow) {
  WidgetOf(View::MainWindow).Button(1004)->setFocus();
  Press(View::MainWindow, Qt::Key_Return);  // the Frequency Chart's calendar
  WidgetOf(View::FrequencyChartCalendar).Button(1020)->setFocus();
  Press(View::FrequencyChartCalendar, Qt::Key_Return);  // the Frequency Chart over it
  ASSERT_EQ(View(), View::FrequencyChart);
  Press(View::FrequencyChart, Qt::Key_Escape);
  EXPECT_EQ(View(), View::FrequencyChartCalendar);
  Press(View::FrequencyChartCalendar, Qt::Key_Escape);
  EXPECT_EQ(View(), View::MainWindow);
  Press(View::MainWindow, Qt::Key_Escape);
  EXPECT_TRUE(shell_.Running());
  EXPECT_EQ(View(), View::MainWindow);
}

}  // namespace
}  // namespace tavimar::qt
