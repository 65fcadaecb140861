/*
 * Draws the map in two layers: the paint lays down the frame, the ticks and the fixed labels, and
 * the redraw puts the number and the marks over them, so a new choice of number needs no full
 * repaint. A click travels through clickPoint in the shared state: the mouse handler stores the
 * point and sends a command, and the redraw turns its y into testedNumber and clears it.
 * AddPatterns hooks these functions into the screen's catalog entry.
 */
#include "analyses/patterns.h"

#include <string_view>

#include "analyses/pattern_map.h"
#include "analyses/spans.h"
#include "data/recent_draws.h"
#include "shell/command_ids.h"
#include "shell/decimal_text.h"
#include "shell/paint_routines.h"
#include "shell/palette.h"
#include "shell/primitives.h"
#include "shell/screen_text.h"
#include "shell/shell.h"

namespace tavimar::analyses {
namespace {

namespace palette = shell::palette;

// Lies above the first click band, which starts at y = 38, so NumberOfClickBand gives no number
// for it.
constexpr int kNoClick = -1;

constexpr std::string_view kOldestLabel = "<-208 Draws Back";
constexpr std::string_view kNewestLabel = "Present->";
constexpr std::string_view kNumberLabel = "Indicated Number:";

}  // namespace

void OpenPatterns(shell::AppState& state) {
  // Without this, the first redraw could take a point left in the state as a choice of number.
  state.clickPoint.y = kNoClick;
  state.testPeriod = kFirstSpan;  // the map itself always shows 208 draws
}

void PaintPatterns(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  dc.SetBkColor(palette::LightGray);
  shell::FrameBox(dc, 1, 1, 636, 438, 3, palette::Violet);
  for (int entry = 1; entry <= data::kRecentCount; ++entry) {
    const int x = MapColumn(entry);
    // These ticks stand clear of the map, as the lowest row band ends at y = 352.
    shell::DrawLine(dc, x, 357, x, 363, gdi::PenStyle::Solid, 1, palette::Maroon);
  }
  dc.SetTextColor(palette::Navy);
  shell::TextAt(dc, 7, 370, kOldestLabel);
  shell::TextAt(dc, 569, 370, kNewestLabel);
  dc.SetTextColor(palette::Blue);
  shell::TextAt(dc, 250, 370, SpanTitle(kFirstSpan));
  dc.SetTextColor(palette::Maroon);
  shell::TextAt(dc, 461, 15, kNumberLabel);
  shell::RedrawAfterPaint(context, RedrawPatterns);
}

void RedrawPatterns(shell::PaintContext& context) {
  gdi::DeviceContext& dc = context.dc;
  shell::AppState& state = context.state;
  dc.SetBkColor(palette::LightGray);
  // The y is cleared once it is used, so a later redraw without a new click keeps testedNumber.
  // For example, y = 47 gives (47 - 38) / 9 + 1 = 2.
  if (const auto picked = NumberOfClickBand(state.clickPoint.y)) {
    state.testedNumber = *picked;
    state.clickPoint.y = kNoClick;
  }
  // Three characters whatever the number, so that a two-digit value leaves nothing behind.
  dc.SetTextColor(palette::Yellow);
  shell::TextAt(dc, 604, 15, shell::RightAligned(state.testedNumber, 2) + " ");
  // Every mark is painted again, so the row highlighted before turns Purple without erasing.
  for (int entry = 1; entry <= data::kRecentCount; ++entry) {
    const int x = MapColumn(entry);
    for (const int number : state.store.Recent(entry).numbers) {
      const int top = MarkTop(number);
      // Number 1 has its top at y = 41, three pixels into its click band of 38..46.
      shell::FillBox(dc, x, top, x + 1, top + kMarkHeight, 1,
                     number == state.testedNumber ? palette::Yellow : palette::Purple);
    }
  }
}

void PatternsClick(shell::Shell& shell, shell::ScreenWindow&, const shell::Message& message) {
  if (!NumberOfClickBand(message.point.y)) return;
  // The point must be stored before the command goes out, since the redraw reads it from the
  // state.
  shell.State().clickPoint = message.point;
  shell.SendToMainWindow(shell::kRedrawPatternsCommand);
}

void AddPatterns(shell::ScreenCatalog& catalog, shell::HandlerTable&) {
  shell::ScreenVariant& screen = catalog[shell::ViewState::Patterns];
  screen.open = OpenPatterns;
  screen.paint = PaintPatterns;
  screen.redraw = RedrawPatterns;
  screen.extra.Add(shell::MessageKind::MouseDown, 0, PatternsClick);
}

}  // namespace tavimar::analyses
