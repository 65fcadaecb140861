#pragma once

#include <QAccessibleWidget>
#include <optional>

#include "qt/accessibility/drawing_item.h"
#include "qt/windows/client_area.h"
#include "qt/windows/screen_widget.h"

namespace tavimar::qt {

class BarList;

// A screen's client area as a reader of the screen finds it: its drawing, a canvas named after the
// screen. Its children are the texts it shows, as labels in their order of reading, then its cells
// (the grid's numbers as toggle buttons, the calendar's days with a draw as buttons), then the list
// of a chart's bars, then the push buttons on it.
//
// Qt makes the interface of every widget it shows, a reader of the screen there or not, so the
// drawing is read only when asked for: once when first asked, and then after each redraw while a
// reader is there, telling it what changed; without one, a redraw only marks what was read as
// stale.
class DrawingAccessible final : public QAccessibleWidget, public ItemOwner {
 public:
  explicit DrawingAccessible(ClientArea& area);
  ~DrawingAccessible() override;

  // After a redraw with a reader there: reads the drawing again and tells of what changed, the
  // items that came and went, the names and states that changed, the focus on a day that became
  // the chosen one.
  void Refresh();
  // After a redraw with no reader there.
  void MarkStale() { reading_.current = false; }

  QString text(QAccessible::Text t) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;

  QRect ScreenRect(const gdi::Rect& client) const override;
  QWindow* Window() const override { return window(); }
  bool Showing() const override;
  void Press(int id) const override;

 private:
  // What the drawing showed when it was last read.
  struct Reading {
    ItemSet items;            // its labels and the cells that a press picks or chooses
    BarList* bars = nullptr;  // while it has bars
    QAccessible::Id barsId = 0;
    std::optional<int> chosen;  // the draw of the day chosen
    bool read = false;          // at least once
    bool current = false;
  };

  ScreenWidget* Screen() const;
  // The reading, read again if it is stale.
  const Reading& Current() const;
  // Reads the drawing into the reading; what changed goes into `changes`.
  void Read(ItemSet::Changes& changes);
  int OwnChildren() const;

  ClientArea& area_;
  Reading reading_;
};

// Makes the drawings' interfaces for as long as it lives.
class AccessibleDrawings {
 public:
  AccessibleDrawings();
  ~AccessibleDrawings();
  AccessibleDrawings(const AccessibleDrawings&) = delete;
  AccessibleDrawings& operator=(const AccessibleDrawings&) = delete;
};

// After the screen drew: its drawing is read again while a reader of the screen is there, or else
// marked stale.
void RefreshAccessibleDrawing(ScreenWidget& screen);

}  // namespace tavimar::qt
