// The screens' drawings through Qt's accessibility, as the bridge to the accessibility bus reads
// them: their texts as labels, their cells, and what a press of a cell does.
#include "qt/accessibility/drawing_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "qt/qt_program.h"
#include "qt/windows/qt_platform.h"
#include "shell/script/script_formats.h"
#include "shell/shell.h"

namespace tavimar::qt {
namespace {

using View = shell::ViewState;

class DrawingAccessibility : public QtProgramTest {
 protected:
  void Click(View screen, int button) { WidgetOf(screen).Button(button)->click(); }
  QAccessibleInterface* Drawing(View screen) {
    return QAccessible::queryAccessibleInterface(&WidgetOf(screen).Client());
  }

  // The children of an interface with that role.
  static std::vector<QAccessibleInterface*> OfRole(QAccessibleInterface* parent, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->role() == role) found.push_back(parent->child(i));
    }
    return found;
  }
  static std::vector<std::string> Names(const std::vector<QAccessibleInterface*>& items) {
    std::vector<std::string> names;
    for (QAccessibleInterface* item : items) names.push_back(item->text(QAccessible::Name).toStdString());
    return names;
  }
  // The texts of the screen as `texts` gives them, without their places and colours.
  std::vector<std::string> Texts(View screen) {
    std::vector<std::string> texts;
    for (const shell::TextLog::Entry& entry : shell_.Find(screen)->Texts().Visible()) texts.push_back(entry.text);
    return texts;
  }
  static bool Has(QAccessibleInterface* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->text(QAccessible::Name).toStdString() == name) return true;
    }
    return false;
  }
  QAccessibleInterface* Named(QAccessibleInterface* parent, const std::string& name) {
    for (int i = 0; i < parent->childCount(); ++i) {
      if (parent->child(i)->text(QAccessible::Name).toStdString() == name) return parent->child(i);
    }
    ADD_FAILURE() << "nothing named " << name;
    return nullptr;
  }
  // A press through the action interface, as the bus makes it; it is done once the event loop
  // turns.
  static void Act(QAccessibleInterface* item, const QString& action) {
    ASSERT_NE(item->actionInterface(), nullptr);
    EXPECT_EQ(item->actionInterface()->actionNames(), QStringList{action});
    item->actionInterface()->doAction(action);
    QCoreApplication::processEvents();
  }
};

TEST_F(DrawingAccessibility, ADrawingIsACanvasOfItsTextsItsBarsAndItsButtons) {
  Click(View::MainWindow, 1000);
  QAccessibleInterface* drawing = Drawing(View::FrequencyAnalyzer);
  ASSERT_NE(drawing, nullptr);
  EXPECT_EQ(drawing->role(), QAccessible::Canvas);
  EXPECT_EQ(drawing->text(QAccessible::Name), "Frequency Analyzer");
  const std::vector<QAccessibleInterface*> labels = OfRole(drawing, QAccessible::StaticText);
  EXPECT_EQ(Names(labels), Texts(View::FrequencyAnalyzer));
  // Each where it is painted, and each the drawing's child where it stands.
  const QPoint origin = WidgetOf(View::FrequencyAnalyzer).Client().mapToGlobal(QPoint(0, 0));
  const std::vector<shell::TextLog::Entry> texts = shell_.Find(View::FrequencyAnalyzer)->Texts().Visible();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->rect().topLeft() - origin, QPoint(texts[i].start.x, texts[i].start.y)) << texts[i].text;
    EXPECT_EQ(labels[i]->parent(), drawing);
    EXPECT_EQ(drawing->child(drawing->indexOfChild(labels[i])), labels[i]);
  }
  const std::vector<QAccessibleInterface*> lists = OfRole(drawing, QAccessible::List);
  ASSERT_EQ(lists.size(), 1U);
  ASSERT_EQ(lists[0]->childCount(), 35);
  EXPECT_EQ(lists[0]->child(4)->role(), QAccessible::ListItem);
  EXPECT_EQ(lists[0]->child(4)->text(QAccessible::Name), "number 5: 42 draws");
  EXPECT_EQ(lists[0]->indexOfChild(lists[0]->child(4)), 4);
  // The push buttons come last, as the widgets they are.
  EXPECT_EQ(Names(OfRole(drawing, QAccessible::Button)),
            (std::vector<std::string>{"208 Draws", "104 Draws", "52 Draws", "24 Draws", "12 Draws", "Exit"}));
  EXPECT_EQ(drawing->child(drawing->childCount() - 1)->object(), WidgetOf(View::FrequencyAnalyzer).Button(1013));
  EXPECT_EQ(drawing->indexOfChild(drawing->child(drawing->childCount() - 1)), drawing->childCount() - 1);
}

// A redraw keeps the items that stay: the same texts' places and the same bars are the same
// objects with new names, so that what a reader holds of them holds on.
TEST_F(DrawingAccessibility, ARedrawRenamesTheItemsThatStay) {
  Click(View::MainWindow, 1000);
  QAccessibleInterface* drawing = Drawing(View::FrequencyAnalyzer);
  QAccessibleInterface* title = Named(drawing, "Past Year - 208 Draws");
  QAccessibleInterface* bar = OfRole(drawing, QAccessible::List)[0]->child(4);
  Click(View::FrequencyAnalyzer, 721);
  EXPECT_EQ(Names(OfRole(drawing, QAccessible::StaticText)), Texts(View::FrequencyAnalyzer));
  EXPECT_EQ(title->text(QAccessible::Name), "Past 3 Weeks - 12 Draws");
  QAccessibleInterface* bars = OfRole(drawing, QAccessible::List)[0];
  EXPECT_EQ(bars->child(4), bar);
  // Twelve draws of five numbers.
  int counted = 0;
  for (int i = 0; i < bars->childCount(); ++i) {
    const QString name = bars->child(i)->text(QAccessible::Name);
    counted += name.section(' ', 2, 2).toInt();
  }
  EXPECT_EQ(counted, 60);
}

TEST_F(DrawingAccessibility, TheGridsNumbersAreTogglesThatAPressPicks) {
  Click(View::MainWindow, 1006);
  Click(View::EnterDataCalendar, 1022);  // the next draw: five empty slots
  Click(View::EnterDataCalendar, 1020);
  QAccessibleInterface* drawing = Drawing(View::EnterNewData);
  const std::vector<QAccessibleInterface*> buttons = OfRole(drawing, QAccessible::Button);
  ASSERT_EQ(buttons.size(), 37U);  // the 35 numbers, then the two push buttons
  QAccessibleInterface* seventeen = buttons[16];
  EXPECT_EQ(seventeen->text(QAccessible::Name), "17");
  EXPECT_TRUE(seventeen->state().checkable);
  EXPECT_FALSE(seventeen->state().checked);
  // Its place is its box on the grid: number 17 stands in column 2, row 2.
  const QPoint origin = WidgetOf(View::EnterNewData).Client().mapToGlobal(QPoint(0, 0));
  EXPECT_EQ(seventeen->rect(), QRect(origin + QPoint(41 * 2 + 60, 39 * 2 + 140), QSize(40, 38)));
  EXPECT_EQ(drawing->childAt(seventeen->rect().center().x(), seventeen->rect().center().y()), seventeen);
  // No label repeats a number of the grid; the slots are labels.
  const std::vector<std::string> labels = Names(OfRole(drawing, QAccessible::StaticText));
  EXPECT_EQ(labels.size(), Texts(View::EnterNewData).size() - 35);
  EXPECT_EQ(std::count(labels.begin(), labels.end(), "  0 "), 5);

  // The drawing is read again once asked for after the redraw: the same toggle, now checked.
  Act(seventeen, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 17}));
  EXPECT_EQ(OfRole(drawing, QAccessible::Button)[16], seventeen);
  EXPECT_TRUE(seventeen->state().checked);
  EXPECT_EQ(Names(OfRole(drawing, QAccessible::StaticText)).size(), labels.size());
  EXPECT_NE(Named(drawing, " 17 "), nullptr);
  Act(seventeen, QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(state_.entrySlots, (std::array<std::uint8_t, 5>{0, 0, 0, 0, 0}));
  EXPECT_EQ(OfRole(drawing, QAccessible::Button)[16], seventeen);
  EXPECT_FALSE(seventeen->state().checked);
}

TEST_F(DrawingAccessibility, TheCalendarsDaysAreButtonsThatAPressChooses) {
  Click(View::MainWindow, 1007);  // the Trend Graph's calendar, on Friday October 4, 1991
  QAccessibleInterface* drawing = Drawing(View::TrendGraphCalendar);
  QAccessibleInterface* fourth = Named(drawing, "Friday October 4, 1991");
  QAccessibleInterface* eighth = Named(drawing, "Tuesday October 8, 1991");
  ASSERT_NE(fourth, nullptr);
  ASSERT_NE(eighth, nullptr);
  EXPECT_TRUE(fourth->state().selected);
  EXPECT_FALSE(fourth->state().focused);  // nothing moved the choice yet
  EXPECT_FALSE(eighth->state().selected);

  Act(eighth, QAccessibleActionInterface::pressAction());
  EXPECT_EQ(state_.selection.selectedDraw, 1);
  EXPECT_EQ(Named(drawing, "Tuesday October 8, 1991"), eighth);
  EXPECT_TRUE(eighth->state().selected);
  EXPECT_TRUE(eighth->state().focused);
  EXPECT_FALSE(fourth->state().selected);
  EXPECT_FALSE(fourth->state().focused);

  // A key moves the choice and the focus; into the next month, the days are November's.
  WidgetOf(View::TrendGraphCalendar).Button(1021)->setFocus();
  QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
  QApplication::sendEvent(WidgetOf(View::TrendGraphCalendar).Button(1021), &pageDown);
  EXPECT_EQ(state_.selection.selectedDraw, 9);
  QAccessibleInterface* fifth = Named(drawing, "Tuesday November 5, 1991");
  ASSERT_NE(fifth, nullptr);
  EXPECT_TRUE(fifth->state().selected);
  EXPECT_TRUE(fifth->state().focused);
  EXPECT_FALSE(Has(drawing, "Tuesday October 8, 1991"));
}

// Under its second-level screen a calendar's days are still read, and a press on one does
// nothing, as a click there does.
TEST_F(DrawingAccessibility, APressOnACoveredCalendarDoesNothing) {
  Click(View::MainWindow, 1006);
  Click(View::EnterDataCalendar, 1020);
  QAccessibleInterface* drawing = Drawing(View::EnterDataCalendar);
  QCoreApplication::processEvents();
  Act(Named(drawing, "Monday August 4, 1997"), QAccessibleActionInterface::pressAction());
  EXPECT_EQ(state_.selection.recentSlot, 208);
}

}  // namespace
}  // namespace tavimar::qt
