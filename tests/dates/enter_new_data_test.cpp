// Enter New Data: what it opens on, the grid's hit areas and toggles, the keys, the validity
// line, the save that commits a draw only once it is kept, and the question before a close would
// drop the numbers entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/draw_store.h"
#include "dates/calendar_screens.h"
#include "shell/palette.h"
#include "shell/screen_reading.h"
#include "support/draw_records.h"
#include "support/history_blocks.h"
#include "support/program_harness.h"
#include "support/text_at.h"

namespace tavimar::dates {
namespace {

using shell::ViewState;
using testing::Numbers;
namespace palette = shell::palette;

// kEntry, the data-entry calendar, opens it.
constexpr ViewState kNewData = ViewState::EnterNewData;

// Keeps what it is given, or refuses with `failure`.
class FakeSaver final : public shell::HistorySaver {
 public:
  data::WriteOutcome Save(const data::DrawHistory& history) override {
    ++calls;
    if (failure) return {false, *failure};
    kept = history.ToBlock();
    return {true, {}};
  }

  std::optional<std::string> failure;
  int calls = 0;
  std::vector<std::uint8_t> kept;
};

// The program with the Enter New Data screen open on RecentSlot `slot` (208 or 209).
class EnterNewData : public ::testing::Test {
 protected:
  explicit EnterNewData(data::DrawStore store = data::DrawStore(data::BuiltInHistory())) : program_(std::move(store)) {
    program_.State().historySaver = &saver_;
  }

  void Open(int slot = 208) { Open(program_, slot); }
  static void Open(testing::ProgramHarness& program, int slot) {
    program.Press(ViewState::MainWindow, 1006);
    if (slot == 209) program.Press(kEntry, 1022);
    program.Press(kEntry, 1020);
  }
  void ClickOn(int number) { ClickOn(program_, number); }
  static void ClickOn(testing::ProgramHarness& program, int number) {
    program.Click(kNewData, 41 * ((number - 1) / 7) + 79, 39 * ((number - 1) % 7) + 158);
  }
  std::vector<int> Slots() { return Slots(program_); }
  static std::vector<int> Slots(testing::ProgramHarness& program) {
    const auto& slots = program.State().entrySlots;
    return {slots.begin(), slots.end()};
  }
  // The slots hold these numbers, and the grid has a Red frame around each number in them and
  // around no other.
  static void ExpectEntry(testing::ProgramHarness& program, const std::vector<int>& slots) {
    EXPECT_EQ(Slots(program), slots);
    std::vector<int> framed;
    for (int n : slots) {
      if (n != 0) framed.push_back(n);
    }
    EXPECT_EQ(Framed(program), framed);
  }
  // The texts of the five slot boxes, left to right.
  std::vector<std::string> SlotTexts() {
    std::vector<std::string> texts;
    for (int s = 1; s <= 5; ++s) texts.push_back(testing::TextAt(program_, kNewData, 52 * s + 6, 77));
    return texts;
  }
  // The numbers with a Red frame on the grid, read off the frames' left edges.
  std::vector<int> Framed() { return Framed(program_); }
  static std::vector<int> Framed(testing::ProgramHarness& program) {
    std::vector<int> framed;
    for (int n = 1; n <= 35; ++n) {
      const gdi::Colour edge = program.Surface(kNewData).At(41 * ((n - 1) / 7) + 67, 39 * ((n - 1) % 7) + 159);
      if (edge == palette::Red) framed.push_back(n);
    }
    return framed;
  }
  // What the validity line shows: "VALID" in Blue or "INVALID" in Red, by the colours of its row.
  std::string Validity() {
    bool blue = false;
    bool red = false;
    for (int y = 114; y < 130; ++y) {
      for (int x = 54; x < 300; ++x) {
        const gdi::Colour colour = program_.Surface(kNewData).At(x, y);
        blue = blue || colour == palette::Blue;
        red = red || colour == palette::Red;
      }
    }
    return blue == red ? "mixed or empty" : blue ? "VALID" : "INVALID";
  }
  shell::AppState& State() { return program_.State(); }

  testing::ProgramHarness program_;
  FakeSaver saver_;
};

std::vector<std::string> SlotLines(const std::vector<std::string>& fields) {
  std::vector<std::string> lines;
  for (std::size_t s = 0; s < fields.size(); ++s) {
    lines.push_back(testing::TextLine(52 * static_cast<int>(s + 1) + 6, 77, "Blue", fields[s]));
  }
  return lines;
}

TEST_F(EnterNewData, OpensOnAPastDrawWithItsNumbersInStoredOrder) {
  ASSERT_EQ(State().store.Commit(208, Numbers(21, 14, 7, 20, 24)), data::CommitResult::Committed);
  Open(208);
  EXPECT_EQ(State().viewState, kNewData);
  EXPECT_EQ(Slots(), (std::vector<int>{21, 14, 7, 20, 24}));
  EXPECT_EQ(SlotTexts(), SlotLines({" 21 ", " 14 ", "  7 ", " 20 ", " 24 "}));
  EXPECT_EQ(Framed(), (std::vector<int>{7, 14, 20, 21, 24}));
  EXPECT_EQ(Validity(), "VALID");
  EXPECT_EQ(testing::TextAt(program_, kNewData, 54, 114),
            testing::TextLine(54, 114, "Blue", "    Data is VALID and CAN be Saved     "));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 80, 33), testing::TextLine(80, 33, "Yellow", "Friday August  1, 1997"));
  EXPECT_FALSE(program_.Window(kEntry).MenuItemEnabled(1151));
}

TEST_F(EnterNewData, OpensOnTheNextDrawWithFiveEmptySlots) {
  Open(209);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(SlotTexts(), SlotLines({"  0 ", "  0 ", "  0 ", "  0 ", "  0 "}));
  EXPECT_EQ(Framed(), std::vector<int>{});
  EXPECT_EQ(Validity(), "INVALID");
  EXPECT_EQ(testing::TextAt(program_, kNewData, 57, 114),
            testing::TextLine(57, 114, "Red", "Data is INVALID and CAN'T be Saved"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 80, 33), testing::TextLine(80, 33, "Yellow", "Monday August  4, 1997"));
}

TEST_F(EnterNewData, PaintsTheGridTheSlotBoxesAndTheInstructions) {
  Open(209);
  const gdi::Surface& surface = program_.Surface(kNewData);
  EXPECT_EQ(surface.At(0, 200), palette::Red);     // the border
  EXPECT_EQ(surface.At(305, 280), palette::Red);   // the box of the instructions
  EXPECT_EQ(surface.At(52, 85), palette::Red);     // slot box 1
  EXPECT_EQ(surface.At(298, 85), palette::Red);    // slot box 5, right edge
  EXPECT_EQ(surface.At(61, 141), palette::Navy);   // cell of 1
  EXPECT_EQ(surface.At(262, 410), palette::Navy);  // cell of 35, bottom right
  EXPECT_EQ(testing::TextAt(program_, kNewData, 72, 151), testing::TextLine(72, 151, "Navy", " 1"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 236, 385), testing::TextLine(236, 385, "Navy", "35"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 113, 307), testing::TextLine(113, 307, "Navy", "12"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 41, 7), testing::TextLine(41, 7, "Navy", "Enter New Data for:"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 342, 254),
            testing::TextLine(342, 254, "Navy", "Use Left Mouse Button to Select or"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 345, 274),
            testing::TextLine(345, 274, "Navy", "Deselect Numbers. Unwanted Old"));
  EXPECT_EQ(testing::TextAt(program_, kNewData, 334, 294),
            testing::TextLine(334, 294, "Navy", "Numbers Should be First Deselected."));
}

// The worked example: slots 3, 9, 17, 22, 30, then clicks one after the other.
TEST_F(EnterNewData, ClicksTakeNumbersOutAndPutThemInSorted) {
  ASSERT_EQ(State().store.Commit(208, Numbers(3, 9, 17, 22, 30)), data::CommitResult::Committed);
  Open(208);
  struct Step {
    int click;
    std::vector<int> slots;
    const char* validity;
  };
  const Step steps[] = {
      {17, {0, 3, 9, 22, 30}, "INVALID"},                                    // a chosen number leaves its slot
      {12, {3, 9, 12, 22, 30}, "VALID"},                                     // and another takes the empty one
      {1, {3, 9, 12, 22, 30}, "VALID"},                                      // a sixth number is ignored
      {9, {0, 3, 12, 22, 30}, "INVALID"}, {9, {3, 9, 12, 22, 30}, "VALID"},  // a second click puts it back
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.click);
    ClickOn(step.click);
    ExpectEntry(program_, step.slots);
    EXPECT_EQ(Validity(), step.validity);
    EXPECT_EQ(State().entryValid, std::string(step.validity) == "VALID");
    // The line drawn last is the only one listed: each covers the other's start.
    std::vector<std::string> validityLines;
    for (const std::string& line : program_.Texts(kNewData)) {
      if (line.find(" 114 ") != std::string::npos) validityLines.push_back(line);
    }
    EXPECT_EQ(validityLines, std::vector<std::string>{std::string(step.validity) == "VALID"
                                                          ? R"(54 114 Blue "    Data is VALID and CAN be Saved     ")"
                                                          : R"(57 114 Red "Data is INVALID and CAN'T be Saved")"});
  }
  EXPECT_EQ(SlotTexts(), SlotLines({"  3 ", "  9 ", " 12 ", " 22 ", " 30 "}));
}

// The hit areas: the grid's bounds (42 < x < 285, 142 < y < 411) and the columns and rows by
// truncation toward zero; a click left of column 0's box still picks from column 0.
TEST_F(EnterNewData, EachClickPicksTheNumberOfItsHitArea) {
  Open(209);
  struct Case {
    int x;
    int y;
    int number;  // 0: nothing is picked
  };
  const Case cases[] = {
      {50, 150, 1},   {42, 150, 0},   {100, 142, 0},  {270, 200, 0},  {43, 143, 1},   {98, 178, 1},
      {99, 178, 8},   {98, 179, 2},   {139, 217, 9},  {140, 218, 17}, {180, 256, 17}, {181, 257, 25},
      {221, 295, 25}, {222, 296, 33}, {262, 334, 33}, {262, 335, 34}, {262, 373, 34}, {262, 374, 35},
      {262, 410, 35}, {263, 410, 0},  {284, 300, 0},  {100, 411, 0},  {285, 300, 0},  {57, 374, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    program_.Click(kNewData, c.x, c.y);
    const std::vector<int> picked{0, 0, 0, 0, c.number};
    EXPECT_EQ(Slots(), picked);
    if (c.number != 0) program_.Click(kNewData, c.x, c.y);  // and out again
  }
}

// A repaint shows the slots as they are and never applies a click: neither the last one again,
// nor one that fell outside the grid's bounds.
TEST_F(EnterNewData, ARepaintAppliesNoClick) {
  Open(208);  // 6 16 18 22 29
  ClickOn(18);
  program_.Click(kNewData, 30, 150);  // left of the bounds, but on column 0, row 0 by truncation
  // Any event ends with the pending repaint; the calendar's buttons do nothing meanwhile.
  program_.Window(kNewData).InvalidateAll();
  program_.Press(kEntry, 1021);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 6, 16, 22, 29}));
  ClickOn(35);
  program_.Window(kNewData).InvalidateAll();
  program_.Press(kEntry, 1021);
  EXPECT_EQ(Slots(), (std::vector<int>{6, 16, 22, 29, 35}));
  EXPECT_EQ(Framed(), (std::vector<int>{6, 16, 22, 29, 35}));
  EXPECT_EQ(SlotTexts(), SlotLines({"  6 ", " 16 ", " 22 ", " 29 ", " 35 "}));
}

// Keys typed on the screen, as the script's key command names them: digits, "Enter", "Space",
// "Pause" (a moment without typing) and "Back" (Backspace).
std::vector<shell::Key> KeysOf(const std::vector<std::string>& names) {
  std::vector<shell::Key> keys;
  for (const std::string& name : names) {
    if (name == "Enter") {
      keys.push_back(shell::Key::Enter);
    } else if (name == "Space") {
      keys.push_back(shell::Key::Space);
    } else if (name == "Pause") {
      keys.push_back(shell::Key::Pause);
    } else if (name == "Back") {
      keys.push_back(shell::Key::Backspace);
    } else {
      keys.push_back(shell::DigitKey(std::stoi(name)));
    }
  }
  return keys;
}

TEST_F(EnterNewData, TypedNumbersAreChosenAndTakenBackAsClicksDo) {
  struct Case {
    int slot;
    std::vector<std::string> keys;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {209, {"7"}, {0, 0, 0, 0, 7}},                 // no second digit could follow
      {209, {"1", "2", "Enter"}, {0, 0, 0, 0, 12}},  // two digits make one number
      {209, {"1", "2"}, {0, 0, 0, 0, 12}},           // ... at once, with nothing to wait for
      {209, {"1", "Space"}, {0, 0, 0, 0, 1}},        // one that could have had a second
      {209, {"3", "Pause"}, {0, 0, 0, 0, 3}},
      {209, {"3"}, {0, 0, 0, 0, 0}},  // still waiting
      {209, {"3", "5"}, {0, 0, 0, 0, 35}},
      {209, {"3", "6"}, {0, 0, 0, 0, 0}},                // 36 is no number: a slip that picks nothing
      {209, {"3", "Pause", "3", "6"}, {0, 0, 0, 0, 3}},  // ... and leaves 3 as it was
      {209, {"3", "9", "5"}, {0, 0, 0, 0, 5}},           // nothing waits after it
      {209, {"0", "0", "7"}, {0, 0, 0, 0, 7}},
      {209, {"0", "7"}, {0, 0, 0, 0, 7}},
      {209, {"0", "Enter"}, {0, 0, 0, 0, 0}},  // 0 is no number
      {209, {"4", "2", "Pause"}, {0, 0, 0, 2, 4}},
      {209, {"1", "Back", "5"}, {0, 0, 0, 0, 5}},            // the waiting digit is taken back
      {209, {"5", "9", "1", "2", "Back"}, {0, 0, 0, 5, 9}},  // the number picked last goes
      {209, {"5", "9", "Back", "Back", "Back"}, {0, 0, 0, 0, 0}},
      {208, {"1", "8"}, {0, 6, 16, 22, 29}},       // a chosen number is taken back
      {208, {"Back"}, {0, 6, 16, 18, 22}},         // the draw's last number in stored order
      {208, {"1", "Enter"}, {6, 16, 18, 22, 29}},  // a sixth number changes nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ": " << ::testing::PrintToString(c.keys));
    testing::ProgramHarness program;
    Open(program, c.slot);
    for (const shell::Key key : KeysOf(c.keys)) program.Key(kNewData, key, 1000);
    ExpectEntry(program, c.slots);
  }
}

// A digit waiting for a second one ends at any other input, making its number on its own as the
// pause would; then the input does what it does.
TEST_F(EnterNewData, AnyOtherInputEndsTheNumberBeingTyped) {
  enum class Then { ClickOn20, Press20, ClickOutsideTheGrid, Other, Arrow, F1, HelpItem, Save };
  struct Case {
    const char* what;
    Then then;
    std::vector<int> slots;  // after the digit 1, the input and the digit 5
    std::optional<std::string> dialog;
  };
  const Case cases[] = {
      {"a click on 20", Then::ClickOn20, {0, 0, 1, 5, 20}, {}},
      {"a reader's press of 20", Then::Press20, {0, 0, 1, 5, 20}, {}},
      {"a click beside the grid", Then::ClickOutsideTheGrid, {0, 0, 0, 1, 5}, {}},
      {"Tab or any key the program leaves alone", Then::Other, {0, 0, 0, 1, 5}, {}},
      {"an arrow key, which moves between the buttons", Then::Arrow, {0, 0, 0, 1, 5}, {}},
      {"F1, which opens the help", Then::F1, {0, 0, 0, 0, 1}, "DIALOG_7B"},
      {"the help item of the menu", Then::HelpItem, {0, 0, 0, 0, 1}, "DIALOG_7B"},
      {"Save, which four numbers do not save", Then::Save, {0, 0, 0, 1, 5}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramHarness program;
    Open(program, 209);
    program.Key(kNewData, shell::Key::Digit1, 1017);
    switch (c.then) {
      case Then::ClickOn20:
        ClickOn(program, 20);
        break;
      case Then::Press20:
        program.Shell().PressCell(program.Window(kNewData), 20);
        break;
      case Then::ClickOutsideTheGrid:
        program.Click(kNewData, 500, 60);
        break;
      case Then::Other:
        EXPECT_FALSE(program.Key(kNewData, shell::Key::Other, 1017));
        break;
      case Then::Arrow:
        EXPECT_TRUE(program.Key(kNewData, shell::Key::Up, 1017));
        EXPECT_EQ(program.Platform().focusedButtons, std::vector<int>{1000});
        break;
      case Then::F1:
        program.Key(kNewData, shell::Key::F1, 1017);
        break;
      case Then::HelpItem:
        program.Choose(kNewData, 1152);
        break;
      case Then::Save:
        program.Press(kNewData, 1000);
        break;
    }
    if (c.dialog) {
      // The help is open over the screen: the number was made before it opened.
      EXPECT_EQ(program.Platform().dialogs, std::vector<std::string>{*c.dialog});
    } else {
      program.Key(kNewData, shell::Key::Digit5, 1017);
    }
    ExpectEntry(program, c.slots);
    EXPECT_EQ(program.State().viewState, kNewData);
  }
}

// The grid's numbers as a reader of the screen is given them: one toggle a number, on while it is
// picked, placed on its painted box; its own text is its name, not a label beside it.
TEST_F(EnterNewData, TheGridsNumbersAreTogglesOnTheirBoxes) {
  Open(208);
  shell::ScreenWindow& screen = program_.Window(kNewData);
  const std::vector<shell::ScreenCell> cells = program_.Shell().CellsOf(screen);
  ASSERT_EQ(cells.size(), 35U);
  const gdi::Surface& surface = program_.Surface(kNewData);
  for (int n = 1; n <= 35; ++n) {
    SCOPED_TRACE(n);
    const shell::ScreenCell& cell = cells[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(cell.kind, shell::ScreenCell::Kind::Toggle);
    EXPECT_EQ(cell.id, n);
    EXPECT_EQ(cell.name, std::to_string(n));
    EXPECT_EQ(cell.on, n == 6 || n == 16 || n == 18 || n == 22 || n == 29);
    // The box's Navy frame runs along the edges of the extents, and not past them.
    const gdi::Rect& box = cell.extents;
    const int middleX = (box.left + box.right) / 2;
    const int middleY = (box.top + box.bottom) / 2;
    for (const gdi::Point edge :
         {gdi::Point{box.left, middleY}, {box.right - 1, middleY}, {middleX, box.top}, {middleX, box.bottom - 1}}) {
      EXPECT_EQ(surface.At(edge.x, edge.y), palette::Navy) << edge.x << "," << edge.y;
    }
    for (const gdi::Point outside :
         {gdi::Point{box.left - 1, middleY}, {box.right, middleY}, {middleX, box.top - 1}, {middleX, box.bottom}}) {
      EXPECT_NE(surface.At(outside.x, outside.y), palette::Navy) << outside.x << "," << outside.y;
    }
  }
  // The labels: every text of the screen but the 35 numbers of the grid, the slots among them.
  const std::vector<shell::TextLog::Entry> labels = shell::LabelsOf(screen.Texts(), cells);
  EXPECT_EQ(labels.size(), screen.Texts().Visible().size() - 35);
  for (const shell::TextLog::Entry& label : labels) {
    EXPECT_FALSE(label.start.x > 60 && label.start.x < 270 && label.start.y > 140 && label.start.y < 420)
        << label.text << " at " << label.start.x << "," << label.start.y;
  }
  EXPECT_EQ(std::ranges::count_if(labels, [](const auto& label) { return label.start.y == 77; }), 5);
}

// A press of a number's toggle does what a click on it does.
TEST_F(EnterNewData, APressOfANumbersToggleDoesWhatAClickDoes) {
  struct Case {
    int slot;
    std::vector<int> numbers;  // pressed in turn
    std::vector<int> slots;
  };
  const Case cases[] = {
      {209, {17}, {0, 0, 0, 0, 17}},
      {209, {17, 17}, {0, 0, 0, 0, 0}},
      {208, {17}, {6, 16, 18, 22, 29}},  // five are picked: a sixth changes nothing
      {208, {16, 17}, {6, 17, 18, 22, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "slot " << c.slot << ": " << ::testing::PrintToString(c.numbers));
    testing::ProgramHarness pressed;
    testing::ProgramHarness clicked;
    Open(pressed, c.slot);
    Open(clicked, c.slot);
    for (const int number : c.numbers) {
      pressed.Shell().PressCell(pressed.Window(kNewData), number);
      ClickOn(clicked, number);
    }
    ExpectEntry(pressed, c.slots);
    EXPECT_TRUE(pressed.Surface(kNewData) == clicked.Surface(kNewData));
    EXPECT_EQ(pressed.Texts(kNewData), clicked.Texts(kNewData));
    for (const shell::ScreenCell& cell : pressed.Shell().CellsOf(pressed.Window(kNewData))) {
      EXPECT_EQ(cell.on, std::ranges::count(c.slots, cell.id) == 1) << cell.id;
    }
  }
  // While a dialog is open over the screen, it takes the input.
  Open(209);
  program_.Choose(kNewData, 1152);
  program_.Shell().PressCell(program_.Window(kNewData), 17);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(EnterNewData, ATypedNumberDrawsWhatAClickOnItDraws) {
  testing::ProgramHarness clicked;
  Open(clicked, 208);
  clicked.Click(kNewData, 41 * 0 + 79, 39 * 5 + 158);  // 6, which the draw holds: out
  clicked.Click(kNewData, 41 * 1 + 79, 39 * 4 + 158);  // 12 in its place
  Open(208);
  for (const shell::Key key : KeysOf({"6", "1", "2"})) program_.Key(kNewData, key);
  EXPECT_EQ(Slots(), (std::vector<int>{12, 16, 18, 22, 29}));
  EXPECT_TRUE(program_.Surface(kNewData) == clicked.Surface(kNewData));
  EXPECT_EQ(program_.Texts(kNewData), clicked.Texts(kNewData));
}

// Typing after a click redraws the grid with the click long done: it is not applied again, and
// one outside the grid's bounds is not applied at all.
TEST_F(EnterNewData, TypingAfterAClickAppliesNoClick) {
  struct Case {
    const char* what;
    int slot;
    gdi::Point click;
    std::vector<std::string> keys;
    std::vector<int> slots;
  };
  const Case cases[] = {
      {"6 clicked out, then the last pick taken back", 208, {79, 353}, {"Back"}, {0, 0, 16, 18, 22}},
      {"5 clicked in, then 7 typed", 209, {79, 314}, {"7"}, {0, 0, 0, 5, 7}},
      {"left of the bounds, on 1's row and column by truncation", 209, {30, 150}, {"7"}, {0, 0, 0, 0, 7}},
      {"above the bounds, on 8's column", 209, {120, 142}, {"1", "2"}, {0, 0, 0, 0, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ProgramHarness program;
    Open(program, c.slot);
    program.Click(kNewData, c.click.x, c.click.y);
    for (const shell::Key key : KeysOf(c.keys)) program.Key(kNewData, key, 1000);
    ExpectEntry(program, c.slots);
  }
}

// The pause that ends a number comes from the timer of the screen typed on, wherever the focus
// went meanwhile: the number is chosen and drawn there.
TEST_F(EnterNewData, ANumberEndedByThePauseIsDrawnOnTheScreenTypedOn) {
  Open(209);
  program_.Key(kNewData, shell::Key::Digit1);
  program_.Click(kEntry, 100, 200);  // the calendar underneath takes the focus and does nothing
  EXPECT_TRUE(program_.Key(kNewData, shell::Key::Pause));
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0, 1}));
  EXPECT_EQ(Framed(), std::vector<int>{1});
  EXPECT_EQ(SlotTexts(), SlotLines({"  0 ", "  0 ", "  0 ", "  0 ", "  1 "}));
}

TEST_F(EnterNewData, EnterAndSpaceWithNoDigitWaitingAreTheFocusedButtons) {
  Open(208);
  EXPECT_FALSE(program_.Key(kNewData, shell::Key::Enter, 1000));
  EXPECT_FALSE(program_.Key(kNewData, shell::Key::Space, 1017));
  EXPECT_FALSE(program_.Key(kNewData, shell::Key::Pause));
  program_.Key(kNewData, shell::Key::Digit2);
  EXPECT_TRUE(program_.Key(kNewData, shell::Key::Enter, 1000));
  EXPECT_EQ(State().viewState, kNewData);  // the key ended the number and pressed nothing
  EXPECT_EQ(saver_.calls, 0);
  // Reopened, nothing typed before is waiting.
  program_.Press(kNewData, 1017);
  program_.Key(kEntry, shell::Key::Digit1);
  Open(208);
  program_.Key(kNewData, shell::Key::Enter, 1000);
  EXPECT_EQ(Slots(), (std::vector<int>{6, 16, 18, 22, 29}));
}

// The user closes the main window, or the Enter New Data screen, while numbers are entered.
TEST_F(EnterNewData, ClosingWithNumbersNotSavedAsksFirst) {
  using Answer = shell::Shell::CloseAnswer;
  struct Case {
    const char* what;
    int slot;
    std::vector<int> clicks;
    ViewState closed;
    std::optional<Answer> answer;  // none: no question is asked
    bool offersSave;
    ViewState after;  // the screen on top afterwards; MainWindow with `quit` for the end
    bool quit;
    int saves;
  };
  const Case cases[] = {
      {"nothing changed", 208, {}, ViewState::MainWindow, std::nullopt, false, ViewState::MainWindow, true, 0},
      {"changed back, in another order",
       208,
       {6, 6},
       ViewState::MainWindow,
       std::nullopt,
       false,
       ViewState::MainWindow,
       true,
       0},
      {"the next draw, nothing picked", 209, {}, kNewData, std::nullopt, false, kEntry, false, 0},
      {"cancelled", 208, {6, 12}, ViewState::MainWindow, Answer::Cancel, true, kNewData, false, 0},
      {"discarded", 208, {6, 12}, ViewState::MainWindow, Answer::Discard, true, ViewState::MainWindow, true, 0},
      {"saved", 208, {6, 12}, ViewState::MainWindow, Answer::Save, true, ViewState::MainWindow, true, 1},
      {"the screen, discarded", 208, {6, 12}, kNewData, Answer::Discard, true, kEntry, false, 0},
      {"the screen, saved", 209, {1, 2, 3, 4, 5}, kNewData, Answer::Save, true, kEntry, false, 1},
      {"the screen, cancelled", 209, {1, 2}, kNewData, Answer::Cancel, false, kNewData, false, 0},
      {"incomplete, discarded",
       209,
       {1, 2},
       ViewState::MainWindow,
       Answer::Discard,
       false,
       ViewState::MainWindow,
       true,
       0},
      {"incomplete: no save to answer", 209, {1, 2}, kNewData, Answer::Save, false, kNewData, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeSaver saver;
    testing::ProgramHarness program;
    program.State().historySaver = &saver;
    Open(program, c.slot);
    for (const int number : c.clicks) ClickOn(program, number);
    const std::string date = program.State().dateText;
    program.Shell().RequestClose(program.Window(c.closed));
    testing::RecordingPlatform& platform = program.Platform();
    if (c.answer) {
      ASSERT_EQ(platform.questions, std::vector<std::string>{"Save the numbers of " + date + " before closing?"});
      EXPECT_EQ(platform.questionOffersSave, c.offersSave);
      EXPECT_EQ(platform.questionOver, Number(kNewData));
      // Nothing closes while the question is up, and a second close asks nothing more.
      EXPECT_EQ(program.State().viewState, kNewData);
      EXPECT_FALSE(platform.quit);
      program.Shell().RequestClose(program.Window(ViewState::MainWindow));
      EXPECT_EQ(platform.questions.size(), 1u);
      program.Shell().CloseAnswered(*c.answer);
      EXPECT_FALSE(program.Shell().Asking());
    } else {
      EXPECT_TRUE(platform.questions.empty());
    }
    EXPECT_EQ(platform.quit, c.quit);
    if (!c.quit) {
      EXPECT_EQ(program.State().viewState, c.after);
    }
    EXPECT_EQ(saver.calls, c.saves);
    EXPECT_EQ(program.State().store.DrawCount(), c.slot == 209 && c.saves == 1 ? 873 : 872);
  }
}

// Whether the main window or the screen itself was closing, a refused save closes nothing.
TEST_F(EnterNewData, ASaveRefusedAtTheQuestionKeepsTheScreenAndItsNumbers) {
  for (const ViewState closed : {ViewState::MainWindow, kNewData}) {
    SCOPED_TRACE(Number(closed));
    FakeSaver saver;
    saver.failure = "the disk is full";
    testing::ProgramHarness program;
    program.State().historySaver = &saver;
    Open(program, 208);
    for (const int number : {6, 12}) ClickOn(program, number);
    program.Shell().RequestClose(program.Window(closed));
    program.Shell().CloseAnswered(shell::Shell::CloseAnswer::Save);
    EXPECT_FALSE(program.Platform().quit);
    EXPECT_EQ(program.State().viewState, kNewData);
    EXPECT_NE(program.Shell().Find(kNewData), nullptr);
    EXPECT_EQ(Slots(program), (std::vector<int>{12, 16, 18, 22, 29}));
    EXPECT_EQ(saver.calls, 1);
    ASSERT_EQ(program.Platform().messages.size(), 1u);
    EXPECT_NE(program.Platform().messages[0].find("the disk is full"), std::string::npos);
  }
}

TEST_F(EnterNewData, ExitWithoutSavingAndAClosedCalendarAskNothing) {
  Open(208);
  ClickOn(6);
  // The calendar underneath cannot close while the screen is up, so nothing would be lost.
  program_.Shell().RequestClose(program_.Window(kEntry));
  EXPECT_EQ(State().viewState, kNewData);
  program_.Press(kNewData, 1017);  // the user chose to drop the numbers
  EXPECT_TRUE(program_.Platform().questions.empty());
  EXPECT_EQ(State().viewState, kEntry);
}

TEST_F(EnterNewData, SaveWithAnIncompleteEntryDoesNothing) {
  Open(209);
  ClickOn(5);
  program_.Press(kNewData, 1000);
  EXPECT_EQ(State().viewState, kNewData);
  EXPECT_EQ(Slots(), (std::vector<int>{0, 0, 0, 0, 5}));
  EXPECT_EQ(State().store.DrawCount(), 872);
  EXPECT_EQ(saver_.calls, 0);
  EXPECT_EQ(program_.Platform().messages, std::vector<std::string>{});
}

TEST_F(EnterNewData, SaveChangesAPastDrawKeepsItAndReturnsToTheCalendar) {
  Open(208);
  ClickOn(6);
  ClickOn(1);  // 1 16 18 22 29
  program_.Press(kNewData, 1000);
  EXPECT_EQ(State().viewState, kEntry);
  EXPECT_EQ(program_.Shell().Find(kNewData), nullptr);
  EXPECT_TRUE(program_.Window(kEntry).MenuItemEnabled(1151));
  EXPECT_EQ(State().store.DrawCount(), 872);
  EXPECT_EQ(State().store.Archive(871), Numbers(1, 16, 18, 22, 29));
  EXPECT_EQ(State().store.Recent(208), Numbers(1, 16, 18, 22, 29));
  EXPECT_EQ(State().store.History().Ring(40), Numbers(1, 16, 18, 22, 29));
  EXPECT_EQ(saver_.kept, State().store.History().ToBlock());
  EXPECT_EQ(State().selection.recentSlot, 208);
  EXPECT_EQ(State().selection.selectedDraw, 871);
  EXPECT_EQ(NumbersShown(program_, kEntry), NumberLines({"  1 ", " 16 ", " 18 ", " 22 ", " 29 "}));
  EXPECT_EQ(program_.Platform().messages, std::vector<std::string>{});
}

TEST_F(EnterNewData, SaveAddsTheNextDrawWhichTheCalendarShowsAtSlot208) {
  Open(209);
  for (int n : {31, 2, 17, 9, 25}) ClickOn(n);
  program_.Press(kNewData, 1000);
  EXPECT_EQ(State().viewState, kEntry);
  EXPECT_EQ(State().store.DrawCount(), 873);
  EXPECT_EQ(State().store.Archive(872), Numbers(2, 9, 17, 25, 31));
  EXPECT_EQ(State().store.Recent(208), Numbers(2, 9, 17, 25, 31));
  EXPECT_EQ(State().store.Recent(1), State().store.Archive(665));
  EXPECT_EQ(State().store.Recent(209), Numbers(0, 0, 0, 0, 0));
  EXPECT_EQ(saver_.kept, State().store.History().ToBlock());
  EXPECT_EQ(State().selection.recentSlot, 208);
  EXPECT_EQ(State().selection.selectedDraw, 872);
  EXPECT_EQ(testing::TextAt(program_, kEntry, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                  Monday August  4, 1997"));
  EXPECT_EQ(NumbersShown(program_, kEntry), NumberLines({"  2 ", "  9 ", " 17 ", " 25 ", " 31 "}));
  // The next draw to enter is the one after it.
  program_.Press(kEntry, 1022);
  EXPECT_EQ(testing::TextAt(program_, kEntry, 320, 96),
            testing::TextLine(320, 96, "Yellow", "                 Tuesday August  5, 1997"));
  EXPECT_EQ(NumbersShown(program_, kEntry), NumberLines({"  0 ", "  0 ", "  0 ", "  0 ", "  0 "}));
}

// A draw that cannot be kept is not committed: the user is told why, and the screen stays with
// its input for another try.
TEST_F(EnterNewData, ASaveThatCannotBeKeptCommitsNothingAndKeepsTheInput) {
  const std::vector<std::uint8_t> before = State().store.History().ToBlock();
  Open(209);
  for (int n : {4, 8, 15, 16, 23}) ClickOn(n);
  saver_.failure = "cannot create /data/draws.dat.new: Read-only file system";
  program_.Press(kNewData, 1000);
  EXPECT_EQ(program_.Platform().messages,
            std::vector<std::string>{"The draw could not be saved: cannot create /data/draws.dat.new: Read-only file "
                                     "system. Nothing has been changed, and the numbers stay on the screen, so that "
                                     "you can try again."});
  EXPECT_EQ(State().viewState, kNewData);
  EXPECT_EQ(Slots(), (std::vector<int>{4, 8, 15, 16, 23}));
  EXPECT_EQ(State().store.History().ToBlock(), before);
  EXPECT_EQ(State().selection.recentSlot, 209);

  saver_.failure.reset();
  program_.Press(kNewData, 1000);
  EXPECT_EQ(State().viewState, kEntry);
  EXPECT_EQ(State().store.DrawCount(), 873);
  EXPECT_EQ(saver_.calls, 2);
}

class FullStore : public EnterNewData {
 protected:
  FullStore() : EnterNewData(data::DrawStore(testing::Decoded(testing::SyntheticBlock(data::kMaxDrawCount)))) {}
};

TEST_F(FullStore, AddingADrawToAFullHistoryIsRefusedWithTheInputKept) {
  Open(209);
  for (int n : {1, 2, 3, 4, 5}) ClickOn(n);
  program_.Press(kNewData, 1000);
  EXPECT_EQ(program_.Platform().messages,
            std::vector<std::string>{"The draw cannot be added: the draw history already holds 32767 draws, as many "
                                     "as it can hold. Nothing has been changed, and the numbers stay on the screen."});
  EXPECT_EQ(State().viewState, kNewData);
  EXPECT_EQ(Slots(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(State().store.DrawCount(), data::kMaxDrawCount);
  EXPECT_EQ(saver_.calls, 0);
}

TEST_F(FullStore, APastDrawOfAFullHistoryCanStillBeChanged) {
  Open(208);
  for (const std::uint8_t n : data::DrawRecord{State().entrySlots}.numbers) ClickOn(n);
  for (int n : {30, 31, 32, 33, 34}) ClickOn(n);
  const data::DrawRecord entered{State().entrySlots};
  ASSERT_EQ(entered, Numbers(30, 31, 32, 33, 34));
  program_.Press(kNewData, 1000);
  EXPECT_EQ(State().viewState, kEntry);
  EXPECT_EQ(State().store.Archive(data::kMaxDrawCount - 1), entered);
}

}  // namespace
}  // namespace tavimar::dates
