/*
 * Builds the table of dialogs that hold static text, sixteen help dialogs and the About box, and
 * looks entries up by name. The help texts start as compact records, which are expanded once into
 * full dialog resources; the About box is appended after them. The finished table is a
 * function-local constant, created on the first lookup or listing and kept until the program ends.
 * Both public functions read that one table, so the pointers and spans they hand out refer to the
 * same objects and stay usable while the program runs.
 */
#include "resources/dialogs.h"

#include <algorithm>
#include <string>

#include "resources/resource_name.h"
#include "version.h"

namespace tavimar::resources {
namespace {

// In dialog units, shared by all the dialogs here. The button positions in the table are written
// out, not computed, and centre a button of this width: in DIALOG_1, (161 - 40) / 2 gives 60.
// Changing this width therefore means changing each stored x as well.
constexpr int kOkWidth = 40;
// DIALOG_2 leaves no slack for a taller button: it starts at y 145 and 145 + 18 is exactly the
// frame's height of 163. DIALOG_5 and DIALOG_5A are as tight.
constexpr int kOkHeight = 18;

// An aggregate filled by position, so the member order must match the entries below. Name and
// caption have the same type; swapping them would still compile and would break the lookup by
// name.
struct HelpDialog {
  // This view and the other text views in the help entries point at string literals, so they stay
  // valid after the temporary record is gone.
  std::string_view name;
  std::string_view caption;
  // The width and height are also what the button position was worked out from; resizing a dialog
  // means moving its button too.
  DialogBox frame;
  // Moved out into the final resource by BuildDialogs, which leaves the record without its texts.
  std::vector<DialogText> texts;
  // Only the position is kept, since the size is common to all. BuildDialogs completes it: {60,
  // 20} in DIALOG_1 becomes the box {60, 20, 40, 18}.
  struct {
    int x;
    int y;
  } ok;
};

// The help dialogs, one per screen and one per main help item.
std::vector<HelpDialog> HelpDialogs() {
  // Long texts are split into adjacent literals that the compiler joins, so the space at the end
  // of a piece is needed to keep two words apart. Each text has its own box relative to the
  // dialog. DIALOG_9 uses this to set its choices in columns: the heading fills x 6 to 77, choices
  // 1 and 2 follow on the same row at x 82 and 152, and choices 3 to 5 stand one row down at x 15,
  // 82 and 152.
  return {
      {"DIALOG_1",
       "Frequency Analyses Help",
       {79, 14, 161, 39},
       {
           {{6, 3, 153, 18}, "Analyze how many Times Numbers were drawn during Indicated Period of Time."},
       },
       {60, 20}},
      {"DIALOG_2",
       "Regression Analyses Help",
       {34, 18, 235, 163},
       {
           {{6, 3, 220, 17}, "Analyze Frequency and Regression of Drawings during Indicated Period of Time."},
           {{6, 20, 219, 25},
            "Colored Text show Regression Factor, Correlation Coefficient, and Frequency (Expected Frequency in "
            "Brackets) of Drawing for Indicated Number."},
           {{6, 45, 167, 9}, "Each Color is attributed to a Particular Time-Period."},
           {{6, 54, 224, 18},
            "Positive Regression Factor means Increasing the Number Drawing Frequency during Tested Time-Period, "
            "Negative means Decreasing."},
           {{6, 72, 222, 35},
            "Correlation Coefficient indicates how Closely the Line of Regression is Related to Actual Increasing or "
            "Decreasing of Drawing Frequency. In Brackets Correlation Coefficient shown in Percents. The Best Possible "
            "Correlation = 1 or -1 (100 %)."},
           {{6, 104, 224, 26},
            "Graphic Representation of Regression for Particular Time-Period is shown on Graph as a Colored Line. "
            "Vertical Lines show Actual Drawings."},
           {{6, 129, 223, 18},
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."},
       },
       {97, 145}},
      {"DIALOG_3",
       "Conjunction Analyses Help",
       {68, 14, 182, 69},
       {
           {{6, 3, 177, 18},
            "Analyze how many Times Numbers were drawn with Particular Number during Indicated Number of Draws."},
           {{6, 25, 164, 24},
            "Select Number to test by Clicking the Left Mouse Button over the Number or Vertical Line on Graph for "
            "that Number."},
       },
       {71, 47}},
      {"DIALOG_4",
       "'OVERDUE' Chart Analyses Help",
       {67, 14, 186, 86},
       {
           {{6, 3, 172, 26},
            "Analyze which Numbers are 'OVERDUE' for Drawing and Should be drawn in Near Future, if there is a "
            "Tendency for the Frequencies to become 'Equal'."},
           {{6, 35, 180, 28},
            "Numbers are rated from 0 to 10, 0 meaning very 'HOT' Number, drawn very Often Recently, and 10 meaning "
            "very 'COLD' Number, 'OVERDUE' for Drawing(?)."},
       },
       {73, 67}},
      {"DIALOG_5",
       "Frequency Chart Help",
       {67, 14, 187, 52},
       {
           {{6, 3, 175, 18},
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected Date."},
           {{6, 24, 185, 9}, "First select End-Date for the Chart, then View the Chart."},
       },
       {73, 34}},
      {"DIALOG_5A",
       "Frequency Chart - Select Date Help",
       {65, 14, 191, 149},
       {
           {{6, 3, 172, 18},
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected Date."},
           {{6, 23, 118, 9}, "First select End-Date for the Chart."},
           {{6, 35, 53, 9}, "To select Date:"},
           {{12, 47, 169, 27},
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, "
            "or/and"},
           {{12, 73, 178, 36},
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead,8 Draws "
            "Ahead, to First Entered Draw (Friday October 4, 1991), or to Last Entered Draw."},
           {{6, 115, 169, 18}, "When Date is selected click on 'View Chart' Button to View the Chart."},
       },
       {75, 131}},
      {"DIALOG_5B",
       "Frequency Chart Help",
       {67, 14, 181, 42},
       {
           {{6, 3, 172, 18},
            "Analyze Number of Times Numbers were drawn from Friday October 4, 1991 to Selected Date."},
       },
       {70, 23}},
      {"DIALOG_6",
       "'PATTERNS' Analyses Help",
       {63, 14, 197, 86},
       {
           {{6, 3, 173, 9}, "Analyze 'Patterns' composed from Past 208 Draws."},
           {{6, 17, 189, 27},
            "Each Small Vertical Magenta Line represents one Draw of a Number. Numbers are each in One Row of Magenta "
            "Lines. Indicated Number is Highlighted with Yellow Color."},
           {{6, 49, 184, 18},
            "To change Indicated Number click the Left Mouse Button over the Row or Draw of Interest."},
       },
       {78, 67}},
      {"DIALOG_7",
       "Enter New or Change Old Data Help",
       {95, 14, 132, 74},
       {
           {{6, 3, 116, 18}, "Entering Numbers of New Draw or Changing Number(s) of Old Data."},
           {{6, 25, 123, 27},
            "First Select Date for Input, then Enter New or Change Old Number(s), and Finally Save the Input."},
       },
       {46, 54}},
      {"DIALOG_7A",
       "Enter New or Change Old Data - Select Date Help",
       {57, 14, 207, 112},
       {
           {{6, 3, 198, 9}, "Enter New or Change Old Number(s) (up to 208 Draws Back)."},
           {{6, 16, 102, 9}, "First select Date for Changes."},
           {{17, 29, 58, 9}, "To select Date:"},
           {{17, 42, 177, 27},
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws "
            "Ahead, or to Last Entered Draw."},
           {{6, 74, 192, 18}, "When Date is selected click on 'Enter/Change Data' Button to do the Input."},
       },
       {83, 92}},
      {"DIALOG_7B",
       "Enter New or Change Old Data Help",
       {48, 14, 234, 130},
       {
           {{6, 3, 181, 9}, "Enter New or Change Old Numbers for Selected Date."},
           {{6, 17, 224, 18},
            "New Numbers: to enter Number click Left Mouse Button over Number. Selected Number will be inside Red "
            "Rectangle."},
           {{6, 38, 225, 34},
            "Old Numbers: to change Regular Number First deselect Unwanted Number by clicking Left Mouse Button over "
            "the Number. Red Rectangle should disappear. Select New Number by Clicking Left Mouse Button over Desired "
            "Number."},
           {{6, 70, 223, 9}, "Selected Number will be Inside a Red Rectangle."},
           {{6, 83, 225, 37},
            "When done, and Input is Valid, Message: 'Data is VALID and CAN be Saved' appears. Now, save New Input by "
            "Clicking 'Save New Data and Exit' (top) Button. To abandon Entering just Click 'Exit without Saving' "
            "Button."},
       },
       {97, 110}},
      {"DIALOG_8",
       "Archives and Trend Graph Help",
       {86, 14, 149, 63},
       {
           {{6, 3, 143, 18}, "Analyze Frequency Trend Graph of Number Drawing from Selected Date."},
           {{6, 24, 140, 18}, "First select Start-Date for Graph, then View the Graph."},
       },
       {54, 42}},
      {"DIALOG_8A",
       "Archives and Trend Graph - Select Date Help",
       {65, 14, 190, 151},
       {
           {{6, 3, 170, 18}, "Analyze Frequency Trend of Numbers Drawing from Selected Date."},
           {{6, 27, 122, 9}, "First select Start-Date for the Graph."},
           {{6, 39, 57, 9}, "To select Date:"},
           {{10, 49, 165, 27},
            "Use 'Go Back' or/and 'Go Forward' Pop-Up Menus. Choose: go 100, 200, 500, or 1000 Draws Back or Forward, "
            "or/and"},
           {{10, 74, 176, 36},
            "Click Left Mouse Button over Buttons Indicating to go: 1 Draw Back, 8 Draws Back, 1 Draw Ahead, 8 Draws "
            "Ahead, to First Entered Draw (Friday October 4, 1991), or to the Last Entered Draw."},
           {{6, 112, 167, 18}, "When Date is Selected click on 'View Graph' Button to View the Graph."},
       },
       {75, 130}},
      {"DIALOG_8B",
       "Trend Graph Help",
       {76, 14, 169, 102},
       {
           {{6, 3, 141, 17}, "Graph shows Frequency Trend of Number Drawing between two Indicated Dates."},
           {{6, 25, 164, 27},
            "When Red Line goes Up, it means the Frequency of Drawing a Particular Number was Increasing, when it goes "
            "Down, Frequency was Decreasing."},
           {{6, 55, 128, 27},
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."},
       },
       {64, 83}},
      {"DIALOG_9",
       "Skipping Habit Table Help",
       {54, 14, 217, 117},
       {
           {{6, 4, 205, 18},
            "Analyze Skipping Habit of Drawing of Particular Number during Indicated Number of Draws."},
           {{6, 27, 195, 9}, "Select Number of Draws from 'Draws to Test' Pop-Up Menu."},
           {{6, 40, 71, 9}, "Possible Selections:"},
           {{82, 40, 62, 9}, "1. Past 208 Draws"},
           {{152, 40, 63, 9}, "2. Past 104 Draws"},
           {{15, 52, 59, 9}, "3. Past 52 Draws"},
           {{82, 52, 60, 9}, "4. Past 24 Draws"},
           {{152, 52, 60, 9}, "5. Past 12 Draws"},
           {{15, 64, 108, 9}, "6. Since Friday October 4, 1991"},
           {{6, 77, 200, 18},
            "To select Number for Testing use: Up/Dn Buttons, or choose a Number from Pop-Up 'Number to Test' Menu."},
       },
       {88, 96}},
      {"DIALOG_0",
       "Random Number Generator Help",
       {79, 14, 163, 61},
       {
           {{6, 3, 129, 9}, "Generate a Set of 5 Random Numbers."},
           {{6, 16, 155, 18}, "To generate New Set of Random Numbers click on 'Generate New Random Numbers' Button."},
       },
       {61, 38}},
  };
}

// Returns a reference to one lasting string because the About text stores only a view of it; a
// string returned by value would be destroyed and leave that view dangling. It is completed while
// the dialog table is still being built, so at exit it is also destroyed after the table.
const std::string& VersionLine() {
  static const std::string line = std::string("Version ") + std::string(kProgramVersion);
  return line;
}

// Runs once, as the initialiser of the table in Dialogs. Adding entries may reallocate the vector,
// so no pointer to an entry may be kept before this returns.
std::vector<DialogResource> BuildDialogs() {
  std::vector<DialogResource> dialogs;
  // The temporary vector lives until the loop ends. The reference must be non-const: with a const
  // one, the std::move below would still compile but copy the texts.
  for (HelpDialog& help : HelpDialogs()) {
    // Filled in the member order of DialogResource. Help dialogs have no black frame, no icon and
    // no font of their own.
    dialogs.push_back({help.name,
                       help.caption,
                       help.frame,
                       std::move(help.texts),
                       {help.ok.x, help.ok.y, kOkWidth, kOkHeight},
                       std::nullopt,
                       std::nullopt,
                       {},
                       0});
  }
  // The black frame spans x 8 to 155 and y 8 to 114, enclosing the three texts and leaving the
  // button at y 121 below it. The icon takes y 40 to 56, between the version line, which ends at
  // 36, and the last text, which starts at 64. Since dialog units follow the dialog's font,
  // changing the font or its size rescales all these boxes.
  dialogs.push_back({"ABOUT",
                     "About ",
                     {79, 14, 164, 145},
                     {{{12, 15, 139, 9}, "Velmora 'Tavimar 5' Lottery Analyzer", true},
                      {{56, 26, 52, 10}, VersionLine(), true},
                      {{32, 64, 100, 10}, "for MS-Windows 3.0 and Up", true}},
                     {62, 121, kOkWidth, kOkHeight},
                     DialogBox{8, 8, 147, 106},
                     DialogBox{74, 40, 16, 16},
                     "System",
                     10});
  return dialogs;
}

// The language guarantees that the local static is initialised once, even if several threads make
// the first call together. It is const, so its entries keep their addresses afterwards.
const std::vector<DialogResource>& Dialogs() {
  static const std::vector<DialogResource> dialogs = BuildDialogs();
  return dialogs;
}

}  // namespace

// A linear search in table order, so if two entries had matching names the earlier one would win.
// The result points into the shared table: callers must not delete it, and must check for null
// when the name may be unknown.
const DialogResource* FindDialog(std::string_view name) {
  const auto& dialogs = Dialogs();
  const auto found =
      std::ranges::find_if(dialogs, [&](const DialogResource& dialog) { return SameResourceName(dialog.name, name); });
  return found == dialogs.end() ? nullptr : &*found;
}

// The help dialogs come first, from DIALOG_1 to DIALOG_9 and then DIALOG_0, with ABOUT last. The
// span owns nothing; it views the lasting table.
std::span<const DialogResource> AllDialogs() { return Dialogs(); }

}  // namespace tavimar::resources
