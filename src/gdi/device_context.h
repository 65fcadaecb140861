#pragma once

#include <string_view>

#include "gdi/bitmap_font.h"
#include "gdi/colour.h"
#include "gdi/drawing_objects.h"
#include "gdi/geometry.h"
#include "gdi/surface.h"

namespace tavimar::gdi {

// A text as a device context drew it: `shown` (the characters of it drawn) in `cells`, whose
// top-left corner is the text's start, with its glyphs' ink in `colour` on `background`, painted
// only within `painted`, the cells left by clipping.
struct DrawnText {
  Rect cells;
  Rect painted;
  std::string_view shown;
  Colour colour;
  Colour background;
};

// Told what a device context draws, for keeping track of the texts on a surface.
class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  // Called only when clipping left some of the text's cells.
  virtual void TextDrawn(const DrawnText& text) = 0;
};

// Draws into a Surface with the raster operations of the classic desktop API:
// - a pen of width w paints, for every pixel of a path, the square from -(w-1)/2 to +w/2 around it;
// - LineTo follows Bresenham's rule and leaves the end point unpainted;
// - a dotted pen alternates the pen colour and the text background colour, pen colour first;
// - Rectangle(l, t, r, b) fills x l..r-1, y t..b-1 with the brush, then strokes x = l, x = r - 1,
//   y = t and y = b - 1 with the pen;
// - TextOut is opaque: each glyph cell is painted in the text background colour first;
// - everything is clipped to the surface and to the clip rectangle.
// It starts as a fresh context does: black solid pen of width 1, white brush, black text on a
// white background, position (0, 0), no clip rectangle.
class DeviceContext {
 public:
  DeviceContext(Surface& surface, const BitmapFont& font, DrawObserver* observer = nullptr);
  // The same, painting only inside `clip`.
  DeviceContext(Surface& surface, const BitmapFont& font, DrawObserver* observer, const Rect& clip);
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Each returns the object or colour it replaces.
  Pen SelectPen(const Pen& pen);
  Brush SelectBrush(const Brush& brush);
  Colour SetTextColor(Colour colour);
  Colour SetBkColor(Colour colour);

  // Only pixels inside `clip` (and the clip so far) are painted from now on. The clip only ever
  // narrows: a paint routine cannot reach outside the area it was asked to repaint.
  void NarrowClip(const Rect& clip);

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int left, int top, int right, int bottom);
  // Draws the first `count` characters of `text` (at most all of them) with their cells' top-left
  // corner starting at (x, y).
  void TextOut(int x, int y, std::string_view text, int count);
  // Copies the whole bitmap unchanged with its top-left corner at (x, y).
  void BitBlt(int x, int y, const Surface& bitmap);

  Point CurrentPosition() const { return position_; }

 private:
  void Plot(int x, int y, Colour colour);
  bool DrawsSolid() const;
  // Paints the pen's square around (x, y); `step` counts the path's pixels for the dotted pattern.
  void Stamp(int x, int y, int step);
  // How far the pen's square reaches to the left and top (low) and to the right and bottom (high)
  // of its pixel.
  struct PenReach {
    int low;
    int high;
  };
  PenReach Reach() const;
  // Paints the pen's squares around every pixel from (x0, y0) to (x1, y1), a row, a column or a
  // block, in the pen colour.
  void StampRun(int x0, int y0, int x1, int y1);

  Surface& surface_;
  const BitmapFont& font_;
  DrawObserver* observer_;
  Rect clip_;
  Pen pen_;
  Brush brush_;
  Colour textColour_ = kBlack;
  Colour bkColour_ = kWhite;
  Point position_;
  int dotStep_ = 0;  // the dotted pattern runs on from one LineTo to the next until a MoveTo
};

// Selects a pen or brush for the lifetime of the guard and selects the previous one back at its
// end.
template <typename Object, Object (DeviceContext::*Select)(const Object&)>
class Selected {
 public:
  Selected(DeviceContext& dc, const Object& object) : dc_(dc), previous_((dc.*Select)(object)) {}
  ~Selected() { (dc_.*Select)(previous_); }
  Selected(const Selected&) = delete;
  Selected& operator=(const Selected&) = delete;

 private:
  DeviceContext& dc_;
  Object previous_;
};

using SelectedPen = Selected<Pen, &DeviceContext::SelectPen>;
using SelectedBrush = Selected<Brush, &DeviceContext::SelectBrush>;

}  // namespace tavimar::gdi
