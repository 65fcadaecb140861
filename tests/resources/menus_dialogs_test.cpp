/*
 * Pins the menu and dialog tables by looking entries up by name and walking the full lists.
 * Lookups ignore case and return a pointer into the tables, null for an unknown name, which the
 * tests dereference directly for names they expect to exist. Some tests check rules that hold for
 * each entry, such as a closing Help popup or an OK button within the frame; others compare exact
 * captions and command numbers, so a change to the tables has to be matched here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/dialogs.h"
#include "resources/menus.h"
#include "version.h"

namespace tavimar::resources {
namespace {

// Takes only the direct entries, in menu order, and does not go down into nested popups.
std::vector<int> Commands(const MenuEntry& popup) {
  std::vector<int> commands;
  for (const MenuEntry& entry : popup.entries) commands.push_back(entry.command);
  return commands;
}

TEST(Menus, AreFoundByNameWithoutRegardToCase) {
  ASSERT_NE(FindMenu("menu_2"), nullptr);
  EXPECT_EQ(FindMenu("menu_2")->name, "MENU_2");
  EXPECT_EQ(FindMenu("menum")->name, "MENUM");
  EXPECT_EQ(FindMenu("Menu0")->name, "MENU0");
  EXPECT_EQ(FindMenu("menu10"), nullptr);
  EXPECT_EQ(AllMenus().size(), 14u);
}

TEST(Menus, EveryMenuBarEndsWithItsHelpPopup) {
  for (const MenuResource& menu : AllMenus()) {
    SCOPED_TRACE(std::string(menu.name));
    // Must stop the test when it fails, since back() on an empty list is undefined.
    ASSERT_FALSE(menu.popups.empty());
    EXPECT_EQ(menu.popups.back().caption, "Help");
  }
  EXPECT_EQ(FindMenu("menu4")->popups.back().entries.front().caption, "'OVERDUE Chart Help");
}

TEST(Menus, MainHelpItemsStandInTheirOwnOrder) {
  const MenuResource& main = *FindMenu("menum");
  ASSERT_EQ(main.popups.size(), 2u);
  EXPECT_EQ(main.popups[0].caption, "About");
  EXPECT_EQ(Commands(main.popups[0]), std::vector<int>{12});
  // The comparison is in order, and 117, 116, 115 run backwards, so sorting the items by command
  // would fail here.
  EXPECT_EQ(Commands(main.popups[1]), (std::vector<int>{109, 110, 111, 112, 113, 114, 117, 116, 115, 118}));
  EXPECT_EQ(main.popups[1].entries[3].caption, "'OVERDUE' Chart Help");
}

TEST(Menus, SelectorPopupsCarryEveryNumberAndSpan) {
  const MenuResource& skipping = *FindMenu("menu9");
  ASSERT_EQ(skipping.popups.size(), 3u);
  const MenuEntry& numbers = skipping.popups[0];
  EXPECT_EQ(numbers.caption, "Number to Test");
  ASSERT_EQ(numbers.entries.size(), 5u);
  // Numbers sit one level deeper, in rows of seven: entry 1 covers 8 to 14, so its entry 0 is 8
  // and its entry 2 is 10. One-digit captions are padded with blanks, which count in the
  // comparison.
  EXPECT_EQ(numbers.entries[1].caption, "   8    9  10  11  12  13  14");
  EXPECT_EQ(numbers.entries[1].entries[0].caption, "  8");
  EXPECT_EQ(numbers.entries[1].entries[2].caption, "10");
  // Number n has command 600 + n, so 601 to 635. The search has to reach into the nested rows to
  // find them.
  for (int n = 1; n <= 35; ++n) EXPECT_TRUE(MenuHasCommand(skipping, 600 + n)) << n;
  EXPECT_EQ(Commands(skipping.popups[1]), (std::vector<int>{101, 102, 103, 104, 105, 106}));
  const MenuResource& chartCalendar = *FindMenu("menu5");
  EXPECT_EQ(chartCalendar.popups[1].caption, "Go Forward");
  EXPECT_EQ(chartCalendar.popups[1].entries[0].caption, "  100 Draws");
  EXPECT_EQ(Commands(chartCalendar.popups[1]), (std::vector<int>{401, 402, 403, 404}));
}

TEST(Dialogs, AreFoundByNameWithoutRegardToCase) {
  ASSERT_NE(FindDialog("DIALOG_7b"), nullptr);
  EXPECT_EQ(FindDialog("DIALOG_7b")->name, "DIALOG_7B");
  EXPECT_EQ(FindDialog("About")->name, "ABOUT");
  EXPECT_EQ(FindDialog("DIALOG_10"), nullptr);
  EXPECT_EQ(AllDialogs().size(), 17u);
}

TEST(Dialogs, HaveTheirOkButtonInsideTheirFrame) {
  for (const DialogResource& dialog : AllDialogs()) {
    SCOPED_TRACE(std::string(dialog.name));
    EXPECT_GE(dialog.ok.x, 0);
    // The button's position counts from the dialog's own corner, so it is held against the frame's
    // width and height, not its place on the screen.
    EXPECT_LE(dialog.ok.x + dialog.ok.width, dialog.frame.width);
    EXPECT_LE(dialog.ok.y + dialog.ok.height, dialog.frame.height);
    EXPECT_FALSE(dialog.texts.empty());
  }
}

TEST(Dialogs, AboutBoxNamesTheProgramAndItsVersion) {
  const DialogResource& about = *FindDialog("about");
  EXPECT_EQ(about.caption, "About ");
  ASSERT_EQ(about.texts.size(), 3u);
  EXPECT_EQ(about.texts[0].text, "Velmora 'Tavimar 5' Lottery Analyzer");
  // Built from the program's version constant, so a new version needs no change here as long as
  // the dialog follows it.
  EXPECT_EQ(about.texts[1].text, "Version " + std::string(kProgramVersion));
  EXPECT_EQ(about.texts[2].text, "for MS-Windows 3.0 and Up");
}

}  // namespace
}  // namespace tavimar::resources
