/*
 * Checks both ways a message reaches the user: a box over a screen, or a line on standard error.
 * Each test sends its messages, then compares what came out and counts the boxes still up through
 * OpenBoxes. That count covers the whole application, so a box left open by one test would show in
 * another run in the same process.
 */
#include "qt/windows/user_message.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace tavimar::qt {
namespace {

QList<QMessageBox*> OpenBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    // A box with a parent is still a top-level window, so it is found here; a closed one can stay
    // listed until it is deleted, hence the visibility check.
    if (auto* box = qobject_cast<QMessageBox*>(widget); box != nullptr && box->isVisible()) boxes << box;
  }
  return boxes;
}

// The box over a screen holds up nothing: Tell returns while it is up, and the screen and the
// windows under it take no input until the user closes it.
TEST(UserMessage, ABoxOverAScreenIsTitledAsTheScreenAndReturnsAtOnce) {
  QWidget screen;
  screen.setWindowTitle("Enter New Data");
  screen.show();
  Tell(MessageOutput::Box, "The draw could not be saved: the disk is full.", &screen);
  const QList<QMessageBox*> boxes = OpenBoxes();
  // Fatal, because front() needs a list that is not empty.
  ASSERT_EQ(boxes.size(), 1);
  QMessageBox& box = *boxes.front();
  EXPECT_EQ(box.windowTitle(), "Enter New Data");
  EXPECT_EQ(box.text(), "The draw could not be saved: the disk is full.");
  EXPECT_EQ(box.icon(), QMessageBox::Warning);
  EXPECT_EQ(box.windowModality(), Qt::WindowModal);
  EXPECT_EQ(box.parentWidget(), &screen);
  box.button(QMessageBox::Ok)->click();
  QApplication::processEvents();
  EXPECT_TRUE(OpenBoxes().isEmpty());
}

TEST(UserMessage, UnderAScriptTheMessageGoesToStandardErrorAndNoBoxOpens) {
  ::testing::internal::CaptureStderr();
  Tell(MessageOutput::StandardError, "The draw could not be saved: the disk is full.", nullptr);
  TellAndWait(MessageOutput::StandardError, "The draw-history file cannot be used.");
  // The whole capture is compared, so the order, the prefix and one newline per message all count.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "tavimar5: The draw could not be saved: the disk is full.\n"
            "tavimar5: The draw-history file cannot be used.\n");
  EXPECT_TRUE(OpenBoxes().isEmpty());
}

}  // namespace
}  // namespace tavimar::qt
