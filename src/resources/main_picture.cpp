#include "resources/main_picture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

#include "gdi/device_context.h"
#include "resources/screen_font.h"
#include "resources/vga_palette.h"

namespace tavimar::resources {
namespace {

using gdi::Colour;
using gdi::Rect;
using gdi::Surface;

// ---- Shapes -------------------------------------------------------------------------------------

// The ellipse inscribed in a box of pixels. Pixel centres are tested in doubled coordinates, so
// ovals of odd and even sizes alike come out symmetric and without stray end pixels.
struct Oval {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  constexpr bool Contains(int x, int y) const {
    const long long dx = 2LL * x + 1 - (2LL * left + width);
    const long long dy = 2LL * y + 1 - (2LL * top + height);
    const long long w = width;
    const long long h = height;
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
  }
  constexpr Rect Box() const { return {left, top, left + width, top + height}; }
};

constexpr Oval Circle(int left, int top, int diameter) { return {left, top, diameter, diameter}; }

// Paints the pixels of `box` for which `inside(x, y)` holds.
template <typename Inside>
void Paint(Surface& surface, const Rect& box, Colour colour, const Inside& inside) {
  const Rect area = box.Intersect(surface.Bounds());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (inside(x, y)) surface.Set(x, y, colour);
    }
  }
}

void Paint(Surface& surface, const Oval& oval, Colour colour) {
  Paint(surface, oval.Box(), colour, [&oval](int x, int y) { return oval.Contains(x, y); });
}

// A raised or sunken edge one pixel wide just inside `box`.
void Bevel(Surface& surface, const Rect& box, Colour topLeft, Colour bottomRight) {
  surface.FillRect({box.left, box.top, box.right, box.top + 1}, topLeft);
  surface.FillRect({box.left, box.top, box.left + 1, box.bottom}, topLeft);
  surface.FillRect({box.left + 1, box.bottom - 1, box.right, box.bottom}, bottomRight);
  surface.FillRect({box.right - 1, box.top + 1, box.right, box.bottom}, bottomRight);
}

// ---- Lettering ----------------------------------------------------------------------------------

// A glyph drawn as text art: '#' is ink, '.' is background; all rows are equally long.
template <std::size_t Rows>
struct ArtGlyph {
  std::array<std::string_view, Rows> rows;

  constexpr int Width() const { return static_cast<int>(rows[0].size()); }
  constexpr int Height() const { return static_cast<int>(Rows); }
  constexpr bool WellFormed() const {
    for (std::string_view row : rows) {
      if (row.size() != rows[0].size()) return false;
      for (char c : row) {
        if (c != '#' && c != '.') return false;
      }
    }
    return true;
  }
};

template <std::size_t Rows>
void DrawArt(Surface& surface, int left, int top, const ArtGlyph<Rows>& glyph, Colour colour) {
  for (int y = 0; y < glyph.Height(); ++y) {
    const std::string_view row = glyph.rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < glyph.Width(); ++x) {
      if (row[static_cast<std::size_t>(x)] == '#' && surface.Bounds().Contains(left + x, top + y)) {
        surface.Set(left + x, top + y, colour);
      }
    }
  }
}

// The title letters: cap height 28 rows, x-height 20, stems 6 pixels wide.
using TitleGlyph = ArtGlyph<28>;

constexpr TitleGlyph kTitleT{{
    "########################", "########################", "########################", "########################",
    "########################", ".........######.........", ".........######.........", ".........######.........",
    ".........######.........", ".........######.........", ".........######.........", ".........######.........",
    ".........######.........", ".........######.........", ".........######.........", ".........######.........",
    ".........######.........", ".........######.........", ".........######.........", ".........######.........",
    ".........######.........", ".........######.........", ".........######.........", ".........######.........",
    ".........######.........", ".........######.........", ".........######.........", ".........######.........",
}};

constexpr TitleGlyph kTitleA{{
    "....................", "....................", "....................", "....................",
    "....................", "....................", "....................", "....................",
    ".......######.######", ".....###############", "...#################", "..##################",
    "..##################", ".#######....########", ".######......#######", "#######......#######",
    "######........######", "######........######", "######........######", "######........######",
    "#######......#######", ".######......#######", ".#######....########", "..##################",
    "..##################", "...#################", ".....###############", ".......######.######",
}};

constexpr TitleGlyph kTitleV{{
    "......................", "......................", "......................", "......................",
    "......................", "......................", "......................", "......................",
    "#######........#######", "#######........#######", ".#######......#######.", ".#######......#######.",
    "..#######....#######..", "..#######....#######..", "...#######..#######...", "...#######..#######...",
    "...#######..#######...", "....##############....", "....##############....", ".....############.....",
    ".....############.....", ".....############.....", "......##########......", "......##########......",
    ".......########.......", ".......########.......", ".......########.......", ".......########.......",
}};

constexpr TitleGlyph kTitleI{{
    ".####.", "######", "######", "######", "######", ".####.", "......", "......", "######", "######",
    "######", "######", "######", "######", "######", "######", "######", "######", "######", "######",
    "######", "######", "######", "######", "######", "######", "######", "######",
}};

constexpr TitleGlyph kTitleM{{
    "................................", "................................", "................................",
    "................................", "................................", "................................",
    "................................", "................................", "######.#####........#####.......",
    "###############..###########....", "#############################...", "##############################..",
    "##############################..", "########...##########...#######.", "#######.....########.....######.",
    "######.......######.......######", "######.......######.......######", "######.......######.......######",
    "######.......######.......######", "######.......######.......######", "######.......######.......######",
    "######.......######.......######", "######.......######.......######", "######.......######.......######",
    "######.......######.......######", "######.......######.......######", "######.......######.......######",
    "######.......######.......######",
}};

constexpr TitleGlyph kTitleR{{
    "...............", "...............", "...............", "...............", "...............", "...............",
    "...............", "...............", "######..#####..", "######.#######.", "##############.", "###############",
    "#########..####", "#######........", "######.........", "######.........", "######.........", "######.........",
    "######.........", "######.........", "######.........", "######.........", "######.........", "######.........",
    "######.........", "######.........", "######.........", "######.........",
}};

// The "5" on the title ball.
constexpr ArtGlyph<20> kBigFive{{
    "..############..", "..############..", "..############..", "..############..", "..#####.........",
    "..#####.........", "..#####.........", "..#####.####....", "..############..", "..#############.",
    "..####....######", "...........#####", "...........#####", "...........#####", "#####......#####",
    "#####......#####", "######....######", ".##############.", "..############..", "....########....",
}};

static_assert(kTitleT.WellFormed() && kTitleA.WellFormed() && kTitleV.WellFormed() && kTitleI.WellFormed() &&
              kTitleM.WellFormed() && kTitleR.WellFormed() && kBigFive.WellFormed());

constexpr std::array<const TitleGlyph*, 7> kTitleWord = {&kTitleT, &kTitleA, &kTitleV, &kTitleI,
                                                         &kTitleM, &kTitleA, &kTitleR};
constexpr int kTitleLetterGap = 3;

constexpr int TitleWordWidth() {
  int width = 0;
  for (const TitleGlyph* glyph : kTitleWord) width += glyph->Width() + kTitleLetterGap;
  return width - kTitleLetterGap;
}

// Digits 3 x 5 for the numbers of the play slip.
using TinyDigit = ArtGlyph<5>;
constexpr std::array<TinyDigit, 10> kTinyDigits = {{
    {{"###", "#.#", "#.#", "#.#", "###"}},
    {{".#.", "##.", ".#.", ".#.", "###"}},
    {{"###", "..#", "###", "#..", "###"}},
    {{"###", "..#", ".##", "..#", "###"}},
    {{"#.#", "#.#", "###", "..#", "..#"}},
    {{"###", "#..", "###", "..#", "###"}},
    {{"###", "#..", "###", "#.#", "###"}},
    {{"###", "..#", "..#", ".#.", ".#."}},
    {{"###", "#.#", "###", "#.#", "###"}},
    {{"###", "#.#", "###", "..#", "###"}},
}};

// Draws a number of one or two tiny digits centred in `cell`.
void DrawTinyNumber(Surface& surface, const Rect& cell, int number, Colour colour) {
  const bool twoDigits = number >= 10;
  const int width = twoDigits ? 7 : 3;
  const int left = cell.left + (cell.right - cell.left - width + 1) / 2;
  const int top = cell.top + (cell.bottom - cell.top - 5 + 1) / 2;
  if (twoDigits) DrawArt(surface, left, top, kTinyDigits[static_cast<std::size_t>(number / 10)], colour);
  DrawArt(surface, twoDigits ? left + 4 : left, top, kTinyDigits[static_cast<std::size_t>(number % 10)], colour);
}

// Screen-font text, ink only, with its cell's top-left corner at (left, top).
void DrawText(Surface& surface, int left, int top, std::string_view text, Colour colour) {
  const gdi::BitmapFont& font = ScreenFont();
  for (char c : text) {
    const gdi::Glyph& glyph = font.GlyphOf(c);
    for (int y = 0; y < font.Height(); ++y) {
      for (int x = 0; x < glyph.advance; ++x) {
        if (glyph.Ink(x, y) && surface.Bounds().Contains(left + x, top + y)) {
          surface.Set(left + x, top + y, colour);
        }
      }
    }
    left += glyph.advance;
  }
}

// Digits of the screen font have ink in columns 1..6 of their 8 and in rows 3..12.
constexpr int kDigitInkLeft = 1;
constexpr int kDigitInkTop = 3;
constexpr int kDigitInkHeight = 10;

// ---- Balls --------------------------------------------------------------------------------------

struct BallColours {
  Colour face;
  Colour shade;
};

// A lottery ball lit from the upper left: the face with a shade crescent towards the lower right
// and a glint, a black rim, and a white label disc in the middle. Returns the label disc.
// `labelDiameter` must have the parity of `diameter` for the label to sit centred.
Oval DrawBallBody(Surface& surface, int left, int top, int diameter, int labelDiameter, BallColours colours) {
  const Oval ball = Circle(left, top, diameter);
  // Shares the ball's upper-left edge, so the part of the ball it leaves out is a crescent.
  const Oval lit = Circle(left, top, diameter - diameter / 8);
  Paint(surface, ball, colours.shade);
  Paint(surface, ball.Box(), colours.face, [&](int x, int y) { return ball.Contains(x, y) && lit.Contains(x, y); });
  const int ring = (diameter - labelDiameter) / 2;
  // The glint: a short arc of the band between the label and the rim, facing the light. Measured
  // in doubled coordinates from the centre, where the ball's radius is `diameter`.
  Paint(surface, ball.Box(), vga::kWhite, [&](int x, int y) {
    const int dx = 2 * x + 1 - (2 * left + diameter);
    const int dy = 2 * y + 1 - (2 * top + diameter);
    const int outer = diameter - 4;
    const int inner = diameter - 2 * ring + 2;
    const int distance = dx * dx + dy * dy;
    return distance <= outer * outer && distance >= inner * inner && 2 * std::abs(dx - dy) <= -(dx + dy);
  });
  // The rim is the edge pixels, those with a side neighbour outside: one pixel wide all round,
  // where insetting the circle by a pixel would leave gaps on the diagonals.
  Paint(surface, ball.Box(), vga::kBlack, [&](int x, int y) {
    return ball.Contains(x, y) &&
           !(ball.Contains(x - 1, y) && ball.Contains(x + 1, y) && ball.Contains(x, y - 1) && ball.Contains(x, y + 1));
  });

  const Oval label = Circle(left + ring, top + ring, labelDiameter);
  Paint(surface, label, vga::kLightGray);
  Paint(surface, Circle(label.left, label.top, label.width - 2), vga::kWhite);
  return label;
}

void DrawBall(Surface& surface, int left, int top, int diameter, BallColours colours, int number) {
  // Room for two digits of the screen font.
  const Oval label = DrawBallBody(surface, left, top, diameter, diameter - 10, colours);
  const std::string text = std::to_string(number);
  const int inkWidth = 8 * static_cast<int>(text.size()) - 2;
  const int inkLeft = (2 * label.left + label.width - inkWidth) / 2;
  const int inkTop = (2 * label.top + label.height - kDigitInkHeight) / 2;
  DrawText(surface, inkLeft - kDigitInkLeft, inkTop - kDigitInkTop, text, vga::kBlack);
}

// ---- Picture parts ------------------------------------------------------------------------------

constexpr Colour kBackground = vga::kNavy;

void DrawTitle(Surface& surface) {
  constexpr int kBallDiameter = 40;
  constexpr int kBallGap = 8;
  constexpr int kTop = 8;
  int left = (kMainPictureWidth - (TitleWordWidth() + kBallGap + kBallDiameter)) / 2;
  for (const TitleGlyph* glyph : kTitleWord) {
    DrawArt(surface, left + 2, kTop + 2, *glyph, vga::kMaroon);
    DrawArt(surface, left, kTop, *glyph, vga::kYellow);
    left += glyph->Width() + kTitleLetterGap;
  }
  left += kBallGap - kTitleLetterGap;
  const int ballTop = kTop - 5;
  const Oval label = DrawBallBody(surface, left, ballTop, kBallDiameter, 26, {vga::kRed, vga::kMaroon});
  DrawArt(surface, (2 * label.left + label.width - kBigFive.Width()) / 2,
          (2 * label.top + label.height - kBigFive.Height()) / 2, kBigFive, vga::kBlack);

  constexpr std::string_view kSubtitle = "Lottery Analyzer";
  const int subtitleLeft = (kMainPictureWidth - ScreenFont().TextWidth(kSubtitle)) / 2;
  DrawText(surface, subtitleLeft, kTop + 31, kSubtitle, vga::kWhite);
}

// The numbers of the draw shown on the balls and marked on the slip.
constexpr std::array<int, 5> kDrawn = {4, 13, 19, 27, 32};

void DrawBalls(Surface& surface) {
  constexpr std::array<BallColours, 5> kColours = {{
      {vga::kYellow, vga::kOlive},
      {vga::kLime, vga::kGreen},
      {vga::kCyan, vga::kTeal},
      {vga::kMagenta, vga::kPurple},
      {vga::kRed, vga::kMaroon},
  }};
  constexpr int kDiameter = 32;
  constexpr int kStep = 34;
  constexpr int kLeft = 110;
  constexpr int kTop = 64;
  for (std::size_t i = 0; i < kDrawn.size(); ++i) {
    DrawBall(surface, kLeft + static_cast<int>(i) * kStep, kTop, kDiameter, kColours[i], kDrawn[i]);
  }
}

// A 5-of-35 play slip: seven columns by five rows of numbers, the drawn ones crossed out.
void DrawSlip(Surface& surface) {
  constexpr int kCellWidth = 12;
  constexpr int kCellHeight = 11;
  constexpr Rect kCard{8, 64, 101, 168};
  constexpr int kGridLeft = kCard.left + 4;
  constexpr int kGridTop = kCard.top + 24;

  surface.FillRect({kCard.left + 3, kCard.top + 3, kCard.right + 3, kCard.bottom + 3}, vga::kBlack);
  surface.FillRect(kCard, vga::kWhite);
  surface.FillRect({kCard.left, kCard.top, kCard.right, kCard.top + 19}, vga::kRed);
  constexpr std::string_view kGame = "5 of 35";
  DrawText(surface, (kCard.left + kCard.right - ScreenFont().TextWidth(kGame)) / 2, kCard.top + 1, kGame, vga::kWhite);

  for (int number = 1; number <= 35; ++number) {
    const int column = (number - 1) % 7;
    const int row = (number - 1) / 7;
    const Rect cell{kGridLeft + column * kCellWidth, kGridTop + row * kCellHeight,
                    kGridLeft + (column + 1) * kCellWidth + 1, kGridTop + (row + 1) * kCellHeight + 1};
    Bevel(surface, cell, vga::kRed, vga::kRed);  // neighbours share their dividing line
    const Rect inner{cell.left + 1, cell.top + 1, cell.right - 1, cell.bottom - 1};
    const bool drawn = std::find(kDrawn.begin(), kDrawn.end(), number) != kDrawn.end();
    if (!drawn) {
      DrawTinyNumber(surface, inner, number, vga::kRed);
    } else {
      // A pen cross two pixels thick, symmetric in the cell; the number under it would only show
      // as specks.
      for (int k = 0; k < 8; ++k) {
        const int y = inner.top + 1 + k;
        surface.FillRect({inner.left + 1 + k, y, inner.left + 3 + k, y + 1}, vga::kBlack);
        surface.FillRect({inner.right - 3 - k, y, inner.right - 1 - k, y + 1}, vga::kBlack);
      }
    }
  }

  // The slip's bar code, centred under the grid: widths of bars and gaps in turn.
  constexpr std::array<int, 45> kBarCode = {2, 1, 1, 1, 3, 2, 1, 1, 2, 2, 1, 3, 1, 1, 2, 1, 1, 2, 3, 1, 1, 2, 2,
                                            1, 1, 1, 2, 3, 1, 1, 2, 1, 1, 2, 2, 1, 3, 1, 1, 2, 1, 1, 2, 1, 3};
  int barCodeWidth = 0;
  for (int width : kBarCode) barCodeWidth += width;
  int x = kGridLeft + (7 * kCellWidth + 1 - barCodeWidth) / 2;
  for (std::size_t i = 0; i < kBarCode.size(); ++i) {
    if (i % 2 == 0) {
      surface.FillRect({x, kCard.bottom - 17, x + kBarCode[i], kCard.bottom - 5}, vga::kBlack);
    }
    x += kBarCode[i];
  }
}

// Hits per group of five numbers as bars, with the trend of the last draws as a line.
void DrawChart(Surface& surface) {
  constexpr Rect kPanel{110, 102, 279, 168};
  Bevel(surface, kPanel, vga::kDarkGray, vga::kWhite);
  const Rect plot{kPanel.left + 1, kPanel.top + 1, kPanel.right - 1, kPanel.bottom - 1};
  surface.FillRect(plot, vga::kBlack);

  constexpr int kBaseline = kPanel.bottom - 6;
  for (int y = kBaseline - 12; y > plot.top + 2; y -= 12) {
    for (int x = plot.left + 4; x < plot.right - 3; x += 2) surface.Set(x, y, vga::kDarkGray);
  }

  constexpr std::array<int, 7> kHits = {38, 27, 45, 31, 50, 35, 42};
  constexpr int kBarWidth = 14;
  constexpr int kBarStep = 23;
  const int barsLeft = plot.left + 7;
  for (std::size_t i = 0; i < kHits.size(); ++i) {
    const int left = barsLeft + static_cast<int>(i) * kBarStep;
    const Rect bar{left, kBaseline - kHits[i], left + kBarWidth, kBaseline};
    surface.FillRect(bar, vga::kCyan);
    surface.FillRect({bar.right - 4, bar.top, bar.right, bar.bottom}, vga::kTeal);
    surface.FillRect({bar.left, bar.top, bar.right - 4, bar.top + 1}, vga::kWhite);
  }
  surface.FillRect({plot.left + 3, kBaseline, plot.right - 3, kBaseline + 1}, vga::kLightGray);

  constexpr std::array<int, 8> kTrend = {30, 34, 29, 38, 36, 44, 41, 48};
  const int step = (plot.right - plot.left - 16) / static_cast<int>(kTrend.size() - 1);
  const auto point = [&](std::size_t i) {
    return gdi::Point{plot.left + 8 + static_cast<int>(i) * step, kBaseline - kTrend[i]};
  };
  gdi::DeviceContext dc(surface, ScreenFont());
  const gdi::SelectedPen pen(dc, {gdi::PenStyle::Solid, 2, vga::kYellow});
  dc.MoveTo(point(0).x, point(0).y);
  for (std::size_t i = 1; i < kTrend.size(); ++i) dc.LineTo(point(i).x, point(i).y);
  // The pen paints from each path pixel one to the right and down, so the markers centre there.
  for (std::size_t i = 0; i < kTrend.size(); ++i) {
    const gdi::Point p = point(i);
    surface.FillRect({p.x - 1, p.y - 1, p.x + 3, p.y + 3}, vga::kRed);
  }
}

}  // namespace

Surface MainPicture() {
  Surface picture(kMainPictureWidth, kMainPictureHeight, kBackground);
  // Sunk into the window, then a black line round the navy.
  Bevel(picture, picture.Bounds(), vga::kDarkGray, vga::kWhite);
  Bevel(picture, {1, 1, kMainPictureWidth - 1, kMainPictureHeight - 1}, vga::kBlack, vga::kBlack);
  DrawTitle(picture);
  DrawBalls(picture);
  DrawSlip(picture);
  DrawChart(picture);
  return picture;
}

}  // namespace tavimar::resources
