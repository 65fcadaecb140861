/*
 * Builds the menu bars as nested trees of entries and looks them up by name or by command. Small
 * helpers make single entries and whole popups, and BuildMenus puts the bars together from them.
 * Menus holds the one result for the whole run, and the public functions that find or list menus
 * read from it. Captions are views of string literals, so entries can be copied and moved without
 * owning any text.
 */
#include "resources/menus.h"

#include <algorithm>

#include "resources/resource_name.h"

namespace tavimar::resources {
namespace {

// The command must not be 0, since IsPopup takes 0 as the mark of a popup.
MenuEntry Item(int command, std::string_view caption) { return {caption, command, {}}; }
MenuEntry Popup(std::string_view caption, std::vector<MenuEntry> entries) { return {caption, 0, std::move(entries)}; }
MenuEntry Help(int command, std::string_view caption) { return Popup("Help", {Item(command, caption)}); }

MenuEntry NumberToTest() {
  // Five rows of seven numbers; the captions line the numbers up under one another.
  constexpr std::string_view kRowCaptions[] = {"   1    2    3    4    5    6    7", "   8    9  10  11  12  13  14",
                                               " 15  16  17  18  19  20  21", " 22  23  24  25  26  27  28",
                                               " 29  30  31  32  33  34  35"};
  // 8 and 9 carry leading blanks because they share a popup with 10 to 14, while 1 to 7 have a
  // popup to themselves.
  constexpr std::string_view kNumberCaptions[] = {
      "1",  "2",  "3",  "4",  "5",  "6",  "7",  "  8", "  9", "10", "11", "12", "13", "14", "15", "16", "17", "18",
      "19", "20", "21", "22", "23", "24", "25", "26",  "27",  "28", "29", "30", "31", "32", "33", "34", "35"};
  std::vector<MenuEntry> rows;
  for (int row = 0; row < 5; ++row) {
    std::vector<MenuEntry> items;
    // The command is the number plus 600, from 601 to 635: row 1 covers 8 to 14 and so sends 608
    // to 614. The captions are indexed from 0, hence n - 1.
    for (int n = 7 * row + 1; n <= 7 * row + 7; ++n) items.push_back(Item(600 + n, kNumberCaptions[n - 1]));
    rows.push_back(Popup(kRowCaptions[row], std::move(items)));
  }
  return Popup("Number to Test", std::move(rows));
}

MenuEntry DrawsToTest() {
  return Popup("Draws to Test", {Item(101, "Past Year - 208 Draws"), Item(102, "Past 6 Months - 104 Draws"),
                                 Item(103, "Past 3 Months - 52 Draws"), Item(104, "Past 6 Weeks - 24 Draws"),
                                 Item(105, "Past 3 Weeks - 12 Draws"), Item(106, "Since October 4, 1991")});
}

// "Go Back" (301..304) or "Go Forward" (401..404) by 100, 200, 500 and 1000 draws.
MenuEntry DateSteps(std::string_view caption, int firstCommand) {
  return Popup(caption, {Item(firstCommand, "  100 Draws"), Item(firstCommand + 1, "  200 Draws"),
                         Item(firstCommand + 2, "  500 Draws"), Item(firstCommand + 3, "1000 Draws")});
}

// One command may stand in several bars, such as 301 in MENU5 and MENU8, or 608 in MENU2, MENU9
// and MENU_2, so a command alone does not tell which bar sent it.
std::vector<MenuResource> BuildMenus() {
  return {
      {"MENUM",
       {Popup("About", {Item(12, "About Velmora 'Tavimar 5' Lottery Analyzer")}),
        Popup("Help", {Item(109, "Frequency Analyzer Help"), Item(110, "Regression Analyzer Help"),
                       Item(111, "Conjunction Analyzer Help"), Item(112, "'OVERDUE' Chart Help"),
                       Item(113, "Frequency Chart Help"), Item(114, "'Patterns' Help"),
                       Item(117, "Skipping Habit Table Help"), Item(116, "Archives and Trend Graph Help"),
                       Item(115, "Enter New or Change Old Data Help"), Item(118, "Random Generator Help")})}},
      {"MENU1", {Help(109, "Frequency Analyzer Help")}},
      {"MENU2", {NumberToTest(), Help(110, "Regression Analyzer Help")}},
      {"MENU3", {Help(111, "Conjunction Analyzer Help")}},
      {"MENU4", {Help(112, "'OVERDUE Chart Help")}},
      {"MENU5",
       {DateSteps("Go Back", 301), DateSteps("Go Forward", 401), Help(1131, "Frequency Chart - Select Date Help")}},
      {"MENU6", {Help(114, "Patterns Help")}},
      {"MENU7", {Help(1151, "Entering New or Changing Old Data Help")}},
      {"MENU8",
       {DateSteps("Go Back", 301), DateSteps("Go Forward", 401),
        Help(1161, "Archives and Trend Graph - Select Date Help")}},
      {"MENU9", {NumberToTest(), DrawsToTest(), Help(117, "Skipping Habit Table Help")}},
      {"MENU0", {Help(118, "Random Number Generator Help")}},
      {"MENU_1", {Help(1132, "Frequency Chart Help")}},
      {"MENU_2", {NumberToTest(), Help(1162, "Trend Graph Help")}},
      {"MENU_3", {Help(1152, "Enter New or Change Old Data Help")}},
  };
}

const std::vector<MenuResource>& Menus() {
  // Built on the first call and not changed afterwards, which keeps the pointers from FindMenu and
  // the span from AllMenus valid.
  static const std::vector<MenuResource> menus = BuildMenus();
  return menus;
}

// Searches depth first: in MENU2, 608 is found by going from "Number to Test" into its second row.
// The command should be an item's, because 0 matches the first popup met.
bool HasCommand(const std::vector<MenuEntry>& entries, int command) {
  return std::ranges::any_of(entries, [&](const MenuEntry& entry) {
    return entry.command == command || (entry.IsPopup() && HasCommand(entry.entries, command));
  });
}

}  // namespace

const MenuResource* FindMenu(std::string_view name) {
  const auto& menus = Menus();
  const auto found =
      std::ranges::find_if(menus, [&](const MenuResource& menu) { return SameResourceName(menu.name, name); });
  return found == menus.end() ? nullptr : &*found;
}

std::span<const MenuResource> AllMenus() { return Menus(); }

bool MenuHasCommand(const MenuResource& menu, int command) { return HasCommand(menu.popups, command); }

}  // namespace tavimar::resources
