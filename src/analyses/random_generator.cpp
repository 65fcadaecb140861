#include "analyses/random_generator.h"

#include <algorithm>
#include <array>

#include "analyses/big_digit_font.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/shell.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;

constexpr int kGenerateButton = 1019;

struct SlotColours {
  gdi::Colour box;
  gdi::Colour digit;
};
constexpr std::array<SlotColours, 5> kSlotColours = {{
    {palette::Yellow, palette::Blue},
    {palette::Green, palette::Red},
    {palette::Cyan, palette::Magenta},
    {palette::Magenta, palette::Yellow},
    {palette::Red, palette::Green},
}};

constexpr int kSlotWidth = 120;
constexpr int kLowerRowTop = 198;  // the odd slots stand in the lower row
constexpr int kTensX = 47;         // the first cell column of each place, from the slot's left
constexpr int kUnitsX = 90;
constexpr int kCellWidth = 10;
constexpr int kRowHeight = 19;  // a cell is 20 pixels tall, so the rows overlap by one line
constexpr int kFirstRowY = 28;

// A lit cell: ten lines of 20 pixels side by side, from x - 3 to x + 6.
void DrawCell(gdi::DeviceContext& dc, int x, int y, gdi::Colour colour) {
  for (int m = -3; m <= 6; ++m) shell::DrawLine(dc, x + m, y, x + m, y + 20, gdi::PenStyle::Solid, 1, colour);
}

void DrawNumber(gdi::DeviceContext& dc, int slot, int number) {
  const int left = kSlotWidth * slot;
  const int top = slot % 2 == 0 ? 0 : kLowerRowTop;
  const SlotColours& colours = kSlotColours[static_cast<std::size_t>(slot)];
  // The thick frame's LightGray inside wipes the previous digits.
  shell::FillBox(dc, left + 18, top + 10, left + 140, top + 180, 5, colours.box);
  const int tens = number > 9 ? number / 10 : 0;
  const int units = number > 9 ? number - 10 * tens : number;
  for (int k = 0; k < kBigDigitRows; ++k) {
    const int y = kRowHeight * k + kFirstRowY + top;
    for (int l = 0; l < kBigDigitColumns; ++l) {
      if (tens > 0 && BigDigitLit(tens, k, l)) DrawCell(dc, left + kCellWidth * l + kTensX, y, colours.digit);
      if (BigDigitLit(units, k, l)) DrawCell(dc, left + kCellWidth * l + kUnitsX, y, colours.digit);
    }
  }
}

void GenerateNewNumbers(shell::Shell& shell, shell::ScreenWindow& receiver, const shell::Message&) {
  if (shell.State().viewState != shell::ViewState::RandomGenerator) return;
  shell.InvalidateChartArea(receiver);
  shell.State().randomSet = shell::GenerateRandomSet();
}

}  // namespace

void PaintRandomGenerator(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  shell::FrameBox(dc, 1, 1, 636, 438, 3, palette::Magenta);
  shell::RandomSet& set = context.state.randomSet;
  std::ranges::sort(set);
  for (int slot = 0; slot < static_cast<int>(set.size()); ++slot)
    DrawNumber(dc, slot, set[static_cast<std::size_t>(slot)]);
}

void AddRandomGenerator(shell::ScreenCatalog& catalog, shell::HandlerTable& handlers) {
  // Its opener sets nothing besides the ViewState: TestPeriod and TestedNumber stay as they are.
  catalog[shell::ViewState::RandomGenerator].paint = PaintRandomGenerator;
  handlers.Add(shell::MessageKind::Button, kGenerateButton, GenerateNewNumbers);
}

}  // namespace tavimar::analyses
