// The question a close asks when it would drop the numbers entered: a box over Enter New Data
// with Save, Discard and Cancel, whose answer the close then follows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "qt/qt_program.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"

namespace tavimar::qt {
namespace {

using View = shell::ViewState;

class CloseQuestion : public QtProgramTest {
 protected:
  // Enter New Data on the newest draw (6 16 18 22 29) or the next one, with these numbers clicked.
  void Enter(bool nextDraw, std::initializer_list<int> numbers) {
    WidgetOf(View::MainWindow).Button(1006)->click();
    if (nextDraw) WidgetOf(View::EnterDataCalendar).Button(1022)->click();
    WidgetOf(View::EnterDataCalendar).Button(1020)->click();
    for (const int n : numbers)
      shell_.MouseDown(*shell_.Find(View::EnterNewData), {41 * ((n - 1) / 7) + 79, 39 * ((n - 1) % 7) + 158});
  }
  QMessageBox* Question() const { return qobject_cast<QMessageBox*>(platform_.ModalBox()); }
  QStringList Captions(const QMessageBox& box) const {
    QStringList captions;
    for (QAbstractButton* button : box.buttons()) captions << button->text();
    captions.sort();
    return captions;
  }
};

TEST_F(CloseQuestion, ClosingTheMainWindowAsksOverTheScreenAndFollowsTheAnswer) {
  Enter(false, {6, 12});
  WidgetOf(View::MainWindow).close();
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->windowTitle(), "Enter New Data");
  EXPECT_EQ(box->text(), "Save the numbers of Friday August  1, 1997 before closing?");
  EXPECT_EQ(Captions(*box), (QStringList{"&Cancel", "&Discard", "&Save"}));
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
  EXPECT_EQ(box->parentWidget(), &WidgetOf(View::EnterNewData));
  EXPECT_EQ(box->windowModality(), Qt::WindowModal);
  EXPECT_TRUE(shell_.Running());

  // Escape is Cancel: everything stays as it was.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(box, &escape);
  EXPECT_TRUE(shell_.Running());
  EXPECT_EQ(state_.viewState, View::EnterNewData);
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{12, 16, 18, 22, 29}));

  // Save keeps the draw, then the program ends.
  WidgetOf(View::MainWindow).close();
  ASSERT_NE(Question(), nullptr);
  Question()->button(QMessageBox::Save)->click();
  EXPECT_FALSE(shell_.Running());
  EXPECT_EQ(state_.store.Recent(208).numbers, (std::array<std::uint8_t, 5>{12, 16, 18, 22, 29}));
}

TEST_F(CloseQuestion, FiveNumbersNotYetPickedCanOnlyBeDiscarded) {
  Enter(true, {3, 30});
  WidgetOf(View::EnterNewData).close();  // the window manager's close of the screen
  QMessageBox* box = Question();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "Save the numbers of Monday August  4, 1997 before closing?");
  EXPECT_EQ(Captions(*box), (QStringList{"&Cancel", "&Discard"}));
  EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Cancel));
  box->button(QMessageBox::Discard)->click();
  EXPECT_EQ(state_.viewState, View::EnterDataCalendar);
  EXPECT_EQ(state_.store.DrawCount(), 872);
  EXPECT_EQ(Question(), nullptr);
}

TEST_F(CloseQuestion, EscapeOnTheScreenIsAClose) {
  Enter(false, {6});
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(&WidgetOf(View::EnterNewData), &escape);
  ASSERT_NE(Question(), nullptr);
  Question()->button(QMessageBox::Discard)->click();
  EXPECT_EQ(state_.viewState, View::EnterDataCalendar);
}

}  // namespace
}  // namespace tavimar::qt
