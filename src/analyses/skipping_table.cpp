#include "analyses/skipping_table.h"

#include <array>
#include <string>
#include <string_view>

#include "analyses/skip_tally.h"
#include "analyses/spans.h"
#include "shell/decimal_text.h"
#include "shell/paint_routines.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;

constexpr int kTableSide = 10;
// Counter 10r + c stands in row r, column c: its text here, its erase box below it.
constexpr int CellLeft(int column) { return 40 * column + 147; }
constexpr int CellTextTop(int row) { return 30 * row + 70; }

// The title of span 1..5 stands between these blanks, so that each title covers the one before it.
struct TitleBlanks {
  int before;
  int after;
};
constexpr std::array<TitleBlanks, kLastCountedSpan> kTitleBlanks = {{{5, 9}, {3, 3}, {4, 4}, {4, 5}, {4, 5}}};
constexpr std::string_view kEveryDrawTitle = "  Draws since October 4, 1991";

std::string TitleOf(int testPeriod) {
  if (testPeriod == kEveryDrawPeriod) return std::string(kEveryDrawTitle);
  const TitleBlanks& blanks = kTitleBlanks[static_cast<std::size_t>(testPeriod - kFirstSpan)];
  return std::string(static_cast<std::size_t>(blanks.before), ' ') + std::string(SpanTitle(testPeriod)) +
         std::string(static_cast<std::size_t>(blanks.after), ' ');
}
// Covers the draw count that stands before the title of every draw.
constexpr std::string_view kCountBlanks = "          ";
constexpr std::string_view kNumberLabel = "Tested Number:";

// Inside the screen's border. The blanks after a two-digit TestedNumber would reach into the
// border's inner column with the screen font.
constexpr gdi::Rect kInsideBorder{3, 3, 635, 437};

void DrawSolid(gdi::DeviceContext& dc, int x1, int y1, int x2, int y2, int width, gdi::Colour colour) {
  shell::DrawLine(dc, x1, y1, x2, y2, gdi::PenStyle::Solid, width, colour);
}

}  // namespace

void OpenSkippingTable(shell::AppState& state) { state.testPeriod = kFirstSpan; }

void PaintSkippingTable(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  dc.SetBkColor(palette::LightGray);
  dc.SetTextColor(palette::Black);
  shell::FrameBox(dc, 1, 1, 636, 438, 3, palette::Red);
  for (int g = 0; g < kTableSide; ++g) {
    shell::TextAt(dc, 40 * g + 156, 40, shell::RightAligned(g, 1));
    if (g == 0) continue;  // row 0 has no heading, and the lines run between rows and columns
    shell::TextAt(dc, 111, CellTextTop(g), shell::RightAligned(10 * g, 2));
    DrawSolid(dc, 102, 30 * g + 63, 536, 30 * g + 63, 2, palette::Blue);
    DrawSolid(dc, 40 * g + 139, 36, 40 * g + 139, 360, 2, palette::Blue);
  }
  DrawSolid(dc, 98, 32, 539, 32, 5, palette::Red);
  DrawSolid(dc, 98, 62, 539, 62, 5, palette::Red);
  DrawSolid(dc, 98, 363, 539, 363, 5, palette::Red);
  DrawSolid(dc, 98, 35, 98, 363, 5, palette::Red);
  DrawSolid(dc, 138, 35, 138, 363, 5, palette::Red);
  DrawSolid(dc, 539, 35, 539, 363, 5, palette::Red);
  dc.SetTextColor(palette::Navy);
  shell::TextAt(dc, 486, 7, kNumberLabel);
  shell::RedrawAfterPaint(context, RedrawSkippingTable);
}

void RedrawSkippingTable(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  const shell::AppState& state = context.state;
  dc.SetBkColor(palette::LightGray);
  dc.NarrowClip(kInsideBorder);
  const SkipCounts counts = TallySkips(state.store, state.testedNumber, SkippingSpan(state.testPeriod));
  dc.SetTextColor(palette::Yellow);
  shell::TextAt(dc, 610, 7, shell::RightAligned(state.testedNumber, 2) + "  ");
  dc.SetTextColor(palette::Purple);
  for (int row = 0; row < kTableSide; ++row) {
    for (int column = 0; column < kTableSide; ++column) {
      const int left = CellLeft(column);
      const int top = CellTextTop(row);
      shell::FillBox(dc, left, top + 3, left + 25, top + 16, 1, palette::LightGray);
      const int count = counts[static_cast<std::size_t>(kTableSide * row + column)];
      if (count > 0) shell::TextAt(dc, left, top, shell::RightAligned(count, 3));
    }
  }
  dc.SetTextColor(palette::Blue);
  shell::TextAt(dc, 200, 7, kCountBlanks);
  shell::TextAt(dc, 240, 7, TitleOf(state.testPeriod));
  if (state.testPeriod == kEveryDrawPeriod) {
    dc.SetTextColor(palette::Yellow);
    shell::TextAt(dc, 200, 7, std::to_string(state.store.DrawCount()));
  }
}

void AddSkippingTable(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::SkippingTable];
  screen.open = OpenSkippingTable;
  screen.paint = PaintSkippingTable;
  screen.redraw = RedrawSkippingTable;
}

}  // namespace tavimar::analyses
