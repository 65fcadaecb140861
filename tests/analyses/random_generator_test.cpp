// The Random Numbers Generator: the set in ascending order as big digits, and new sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "analyses/big_digit_font.h"
#include "shell/palette.h"
#include "support/program_harness.h"

namespace tavimar::analyses {
namespace {

using shell::ViewState;
namespace palette = shell::palette;

// The program on the generator screen, showing `set`.
struct Generator {
  explicit Generator(shell::RandomSet set) {
    program.State().randomSet = set;
    program.Press(ViewState::MainWindow, 1009);
  }
  const gdi::Surface& Surface() { return program.Surface(ViewState::RandomGenerator); }

  testing::ProgramHarness program;
};

constexpr int Top(int slot) { return slot % 2 == 0 ? 0 : 198; }

// The cells of one place of a slot's box, read back from the surface at the middle of each cell:
// seven rows of three, '1' for a cell in the digit colour, '0' for LightGray, '?' for any other.
std::string Place(const gdi::Surface& surface, int slot, bool tens, gdi::Colour digit) {
  std::string rows;
  for (int k = 0; k < 7; ++k) {
    if (k > 0) rows += ' ';
    for (int l = 0; l < 3; ++l) {
      const int x = 120 * slot + 10 * l + (tens ? 47 : 90) + 1;
      const int y = 19 * k + 38 + Top(slot);
      const gdi::Colour colour = surface.At(x, y);
      rows += colour == digit ? '1' : colour == palette::LightGray ? '0' : '?';
    }
  }
  return rows;
}

TEST(RandomGenerator, ShowsTheSetInAscendingOrderInTheBoxesOfTheirSlots) {
  Generator generator({31, 4, 17, 9, 22});
  EXPECT_EQ(generator.program.State().randomSet, (shell::RandomSet{4, 9, 17, 22, 31}));
  const struct {
    int slot;
    gdi::Colour box, digit;
    const char* tens;
    const char* units;
  } cases[] = {
      {0, palette::Yellow, palette::Blue, "000 000 000 000 000 000 000", "100 101 101 111 001 001 001"},
      {1, palette::Green, palette::Red, "000 000 000 000 000 000 000", "111 101 111 001 001 101 111"},
      {2, palette::Cyan, palette::Magenta, "010 010 010 010 010 010 010", "111 001 001 010 010 100 100"},
      {3, palette::Magenta, palette::Yellow, "111 101 001 010 100 100 111", "111 101 001 010 100 100 111"},
      {4, palette::Red, palette::Green, "111 101 001 011 001 101 111", "010 010 010 010 010 010 010"},
  };
  const gdi::Surface& surface = generator.Surface();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slot);
    const int left = 120 * c.slot;
    // The 5-pixel frame stands on the box's edges, x 120s + 18 .. 120s + 139, y Top + 10 .. Top + 179.
    EXPECT_EQ(surface.At(left + 18, Top(c.slot) + 90), c.box);
    EXPECT_EQ(surface.At(left + 139, Top(c.slot) + 90), c.box);
    EXPECT_EQ(surface.At(left + 80, Top(c.slot) + 10), c.box);
    EXPECT_EQ(surface.At(left + 80, Top(c.slot) + 179), c.box);
    EXPECT_EQ(surface.At(left + 80, Top(c.slot) + 182), palette::LightGray);
    EXPECT_EQ(Place(surface, c.slot, true, c.digit), c.tens);
    EXPECT_EQ(Place(surface, c.slot, false, c.digit), c.units);
  }
  EXPECT_EQ(surface.At(0, 0), palette::Magenta);
  EXPECT_EQ(surface.At(637, 439), palette::Magenta);
}

TEST(RandomGenerator, BigDigitsOfTenAndOfSeven) {
  Generator generator({10, 7, 35, 20, 30});
  const gdi::Surface& surface = generator.Surface();
  // 7 alone, in the units place of the first box.
  EXPECT_EQ(Place(surface, 0, true, palette::Blue), "000 000 000 000 000 000 000");
  EXPECT_EQ(Place(surface, 0, false, palette::Blue), "111 001 001 010 010 100 100");
  // 10: the 1 in the tens place, the 0 in the units place.
  EXPECT_EQ(Place(surface, 1, true, palette::Red), "010 010 010 010 010 010 010");
  EXPECT_EQ(Place(surface, 1, false, palette::Red), "111 101 101 101 101 101 111");

  // A lit cell is a block ten pixels wide and twenty tall; the rows overlap by one line.
  const int x = 120 + 90;  // the left cell of 10's units place, at X - 3 .. X + 6
  const int top = 198;
  EXPECT_EQ(surface.At(x - 3, top + 28), palette::Red);
  EXPECT_EQ(surface.At(x + 6, top + 161), palette::Red);
  EXPECT_EQ(surface.At(x - 4, top + 28), palette::LightGray);
  EXPECT_EQ(surface.At(x - 3, top + 27), palette::LightGray);
  EXPECT_EQ(surface.At(x - 3, top + 162), palette::LightGray);
}

TEST(RandomGenerator, TheButtonDrawsANewSetAndRedrawsEveryBoxCompletely) {
  Generator generator({31, 32, 33, 34, 35});
  generator.program.Press(ViewState::RandomGenerator, 1019);
  const shell::RandomSet drawn = generator.program.State().randomSet;
  EXPECT_TRUE(data::IsValidDraw(data::DrawRecord{drawn}));
  EXPECT_TRUE(std::ranges::is_sorted(drawn));

  // The repaint shows exactly what a first paint of the new set shows.
  Generator fresh(drawn);
  const gdi::Surface& after = generator.Surface();
  const gdi::Surface& expected = fresh.Surface();
  for (int y = 0; y < after.Height(); ++y) {
    for (int x = 0; x < after.Width(); ++x) ASSERT_EQ(after.At(x, y), expected.At(x, y)) << x << "," << y;
  }
}

TEST(RandomGenerator, ReopeningShowsTheSameSetAndTheSpanStays) {
  Generator generator({3, 1, 2, 5, 4});
  generator.program.State().testPeriod = 4;
  generator.program.Press(ViewState::RandomGenerator, 1013);
  generator.program.Press(ViewState::MainWindow, 1009);
  EXPECT_EQ(generator.program.State().randomSet, (shell::RandomSet{1, 2, 3, 4, 5}));
  EXPECT_EQ(generator.program.State().testPeriod, 4);
}

TEST(BigDigitFont, CellsOutsideTheGlyphsAreRefused) {
  EXPECT_THROW(BigDigitLit(10, 0, 0), std::out_of_range);
  EXPECT_THROW(BigDigitLit(0, 7, 0), std::out_of_range);
  EXPECT_THROW(BigDigitLit(0, 0, 3), std::out_of_range);
}

}  // namespace
}  // namespace tavimar::analyses
