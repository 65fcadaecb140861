// The screens on Wayland, where the program keeps the windows under a screen inert itself: the
// user's clicks there do nothing, and the compositor's close of the covered main window (its
// title bar's close, a task bar's) asks what a close asks and ends the program, as on X.
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "data/built_in_history.h"
#include "e2e/wayland_server.h"
#include "e2e/x_server.h"
#include "program/composition.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"

namespace tavimar::qt {
namespace {

using View = shell::ViewState;

class WaylandWindows : public ::testing::Test {
 protected:
  WaylandWindows()
      : state_(data::DrawStore(data::BuiltInHistory())),
        shell_(state_, program_.handlers, program_.catalog, platform_) {
    platform_.Attach(shell_);
  }

  void SetUp() override {
    if (QGuiApplication::platformName() != "wayland") {
      const std::string missing = testing::MissingWaylandTools().toStdString();
      if (testing::ToolsRequired()) FAIL() << "needs " << missing;
      GTEST_SKIP() << "needs " << missing;
    }
    shell_.Start();
    ASSERT_TRUE(Shown(View::MainWindow));
  }

  ScreenWidget& WidgetOf(View screen) { return *platform_.Widget(*shell_.Find(screen)); }
  // Whether the screen's window has been mapped by the compositor.
  bool Shown(View screen) { return QTest::qWaitForWindowExposed(WidgetOf(screen).windowHandle()); }
  // A click of the user on a button of a screen, as the compositor passes it on.
  void ClickAsTheUser(View screen, int button) {
    QPushButton& pushed = *WidgetOf(screen).Button(button);
    QTest::mouseClick(WidgetOf(screen).windowHandle(), Qt::LeftButton, {},
                      pushed.mapTo(&WidgetOf(screen), pushed.rect().center()));
    QApplication::processEvents();
  }
  // The compositor's close of a window (its title bar's close, a task bar's), as Qt's Wayland
  // plugin hands it on.
  void CloseAsTheCompositorDoes(View screen) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        WidgetOf(screen).windowHandle());
  }
  QMessageBox* Question() const { return qobject_cast<QMessageBox*>(platform_.ModalBox()); }

  const program::Composition program_ = program::Compose();
  shell::AppState state_;
  QtPlatform platform_;
  shell::Shell shell_;
};

TEST_F(WaylandWindows, TheUsersClicksOnACoveredWindowDoNothingAndOnTheScreenOnTopTheyWork) {
  WidgetOf(View::MainWindow).Button(1009)->click();
  ASSERT_TRUE(Shown(View::RandomGenerator));
  ClickAsTheUser(View::MainWindow, 1000);  // Frequency Analyses, under the screen
  EXPECT_EQ(state_.viewState, View::RandomGenerator);
  EXPECT_EQ(shell_.Find(View::FrequencyAnalyzer), nullptr);
  ClickAsTheUser(View::RandomGenerator, 1013);  // its Exit
  EXPECT_EQ(state_.viewState, View::MainWindow);
  ClickAsTheUser(View::MainWindow, 1000);  // uncovered now
  EXPECT_EQ(state_.viewState, View::FrequencyAnalyzer);
}

TEST_F(WaylandWindows, TheCompositorsCloseOfTheCoveredMainWindowEndsTheProgram) {
  WidgetOf(View::MainWindow).Button(1009)->click();
  ASSERT_TRUE(Shown(View::RandomGenerator));
  CloseAsTheCompositorDoes(View::MainWindow);
  EXPECT_FALSE(shell_.Running());
}

TEST_F(WaylandWindows, ClosingTheCoveredMainWindowWithNumbersNotSavedAsksInAFramedBox) {
  WidgetOf(View::MainWindow).Button(1006)->click();
  WidgetOf(View::EnterDataCalendar).Button(1020)->click();
  ASSERT_TRUE(Shown(View::EnterNewData));
  shell_.MouseDown(*shell_.Find(View::EnterNewData), {79, 353});   // 6 out
  shell_.MouseDown(*shell_.Find(View::EnterNewData), {120, 314});  // 12 in

  CloseAsTheCompositorDoes(View::MainWindow);
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(shell_.Running());
  EXPECT_EQ(box->parentWidget(), &WidgetOf(View::EnterNewData));
  // A dialog, which the compositor frames (window-modal, it would have been a sheet, unframed).
  EXPECT_EQ(box->windowType(), Qt::Dialog);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box->windowHandle()));
  EXPECT_EQ(box->windowHandle()->transientParent(), WidgetOf(View::EnterNewData).windowHandle());
  // The screens under the box take no click meanwhile; the box does.
  ClickAsTheUser(View::EnterNewData, 1017);  // Exit without Saving
  EXPECT_EQ(state_.viewState, View::EnterNewData);
  QPushButton* save = qobject_cast<QPushButton*>(box->button(QMessageBox::Save));
  ASSERT_NE(save, nullptr);
  QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, save->mapTo(box, save->rect().center()));
  EXPECT_FALSE(shell_.Running());
  EXPECT_EQ(state_.store.Recent(208).numbers, (std::array<std::uint8_t, 5>{12, 16, 18, 22, 29}));
}

}  // namespace
}  // namespace tavimar::qt
