// The keyboard on the program's windows: Enter presses the focused push button as Space does,
// Escape leaves a screen as its Exit button does, the program's own keys reach it before the
// focused button sees them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QMenu>
#include <QThread>

#include "qt/qt_program.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"

namespace tavimar::qt {
namespace {

using View = shell::ViewState;

class ScreenKeys : public QtProgramTest {
 protected:
  // Presses the key where the keyboard focus of that screen's window is.
  void Press(shell::ViewState screen, Qt::Key key, const QString& text = {}) {
    ScreenWidget& window = WidgetOf(screen);
    QWidget* target = window.focusWidget() != nullptr ? window.focusWidget() : &window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
  }
  // The id of the button that has the keyboard focus in that screen's window, 0 for none.
  int FocusedButton(shell::ViewState screen) {
    for (int id = 700; id < 1100; ++id) {
      QPushButton* button = WidgetOf(screen).Button(id);
      if (button != nullptr && WidgetOf(screen).focusWidget() == button) return id;
    }
    return 0;
  }

  shell::ViewState View() const { return state_.viewState; }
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

TEST_F(ScreenKeys, ArrowsMoveTheFocusByTheLayoutNotTheTabOrder) {
  struct Step {
    Qt::Key key;
    int focused;
  };
  WidgetOf(View::MainWindow).Button(1004)->setFocus();
  const Step steps[] = {
      {Qt::Key_Right, 1009},  // the tab order would have gone on to "Patterns"
      {Qt::Key_Down, 1009},   // "Random Generator" is the bottom of its column
      {Qt::Key_Up, 1006},    {Qt::Key_Left, 1003}, {Qt::Key_Up, 1002},
  };
  for (const Step& step : steps) {
    Press(View::MainWindow, step.key);
    EXPECT_EQ(FocusedButton(View::MainWindow), step.focused);
  }
  EXPECT_EQ(View(), View::MainWindow);
}

TEST_F(ScreenKeys, ADigitAloneIsANumberAfterAPause) {
  WidgetOf(View::MainWindow).Button(1006)->click();
  WidgetOf(View::EnterDataCalendar).Button(1022)->click();  // the next draw: five empty slots
  WidgetOf(View::EnterDataCalendar).Button(1020)->click();
  WidgetOf(View::EnterNewData).Button(1017)->setFocus();
  Press(View::EnterNewData, Qt::Key_2, "2");
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));  // 20 to 29 may follow
  // Not an event loop of its own: once a test before has ended the program, none would run.
  const QDeadlineTimer deadline(1500);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 2}));
  // Space with a digit waiting ends the number; it presses the focused button only after.
  Press(View::EnterNewData, Qt::Key_1, "1");
  Press(View::EnterNewData, Qt::Key_Space, " ");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, " ");
  QApplication::sendEvent(WidgetOf(View::EnterNewData).Button(1017), &release);
  EXPECT_EQ(View(), View::EnterNewData);
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 1, 2}));
  Press(View::EnterNewData, Qt::Key_Backspace);
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 2}));
}

// Tab is the window library's, but it ends a number being typed first.
TEST_F(ScreenKeys, TabEndsANumberBeingTypedAndStillMovesTheFocus) {
  WidgetOf(View::MainWindow).Button(1006)->click();
  WidgetOf(View::EnterDataCalendar).Button(1022)->click();
  WidgetOf(View::EnterDataCalendar).Button(1020)->click();
  WidgetOf(View::EnterNewData).Button(1000)->setFocus();
  Press(View::EnterNewData, Qt::Key_1, "1");
  Press(View::EnterNewData, Qt::Key_Tab);
  EXPECT_EQ(FocusedButton(View::EnterNewData), 1017);
  Press(View::EnterNewData, Qt::Key_5, "5");
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 1, 5}));
}

TEST_F(ScreenKeys, F1OnTheMainWindowOpensItsHelpPopup) {
  WidgetOf(View::MainWindow).Button(1000)->setFocus();
  Press(View::MainWindow, Qt::Key_F1);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title(), "Help");
  EXPECT_EQ(popup->actions().size(), 10);
  popup->close();
  EXPECT_EQ(View(), View::MainWindow);
}

}  // namespace
}  // namespace tavimar::qt
