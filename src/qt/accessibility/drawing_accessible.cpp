/*
 * Presents what a screen draws as a tree of items that a screen reader can walk through Qt's
 * accessibility interfaces. Read collects the labels, cells and bars from the screen, syncs the
 * kept items with them and notes what changed. Refresh announces those changes, while Current
 * reads only when the kept reading is stale. The drawing's child queries count the items first,
 * then the list of bars, then the widgets. A press goes the other way, queued to the screen.
 */
#include "qt/accessibility/drawing_accessible.h"

#include <QAccessibleEvent>
#include <QMetaObject>
#include <string>
#include <utility>
#include <vector>

#include "qt/windows/text.h"
#include "shell/screen_reading.h"

namespace tavimar::qt {

// The list of a chart's bars, a child of the drawing.
class BarList final : public QAccessibleInterface {
 public:
  // The drawing deletes the list, in Read or in its own destructor, so the reference holds for as
  // long as the list lives.
  explicit BarList(DrawingAccessible& drawing) : drawing_(drawing) {}

  void Sync(const std::vector<ItemSet::Wanted>& bars, ItemSet::Changes& changes) {
    items_.Sync(bars, drawing_, *this, changes);
  }

  bool isValid() const override { return true; }
  // No QObject stands behind the list: it is found by its registered id or as a child of the
  // drawing.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return drawing_.window(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < items_.Size(); ++i) {
      if (items_.At(i)->rect().contains(x, y)) return items_.At(i);
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return &drawing_; }
  QAccessibleInterface* child(int index) const override {
    return index >= 0 && index < items_.Size() ? items_.At(index) : nullptr;
  }
  int childCount() const override { return items_.Size(); }
  int indexOfChild(const QAccessibleInterface* child) const override { return items_.IndexOf(child); }
  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Name ? ToQString(shell::kChartBarsName) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    // Starts as a null rectangle, which adds nothing to a union, so the result spans just the bars
    // and stays null without them.
    QRect all;
    for (int i = 0; i < items_.Size(); ++i) all |= items_.At(i)->rect();
    return all;
  }
  QAccessible::Role role() const override { return QAccessible::List; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !drawing_.Showing();
    state.readOnly = true;
    return state;
  }

 private:
  DrawingAccessible& drawing_;
  ItemSet items_;
};

namespace {

// Leads the key of each item, which keeps the kinds apart: a toggle and a bar with id 5 have the
// keys {kToggle, 5, 0} and {kBar, 5, 0}.
enum ItemKind { kLabel, kToggle, kChoice, kBar };

// The key is the place where the text starts and not its words, so new words at the same place
// leave the key as it was.
ItemSet::Wanted LabelItem(const shell::TextLog::Entry& text) {
  return {{kLabel, text.start.x, text.start.y}, {QAccessible::StaticText, ToQString(text.text), text.extents}};
}

ItemSet::Wanted CellItem(const shell::ScreenCell& cell) {
  using Kind = shell::ScreenCell::Kind;
  // Begins as a button that cannot be pressed; each case below changes only what differs for its
  // kind.
  ItemData data{QAccessible::Button, ToQString(cell.name), cell.extents, cell.on, ItemData::Press::None, cell.id};
  int kind = kBar;
  switch (cell.kind) {
    case Kind::Toggle:
      kind = kToggle;
      data.press = ItemData::Press::Toggle;
      break;
    case Kind::Choice:
      kind = kChoice;
      data.press = ItemData::Press::Choose;
      break;
    case Kind::Bar:
      data.role = QAccessible::ListItem;
      break;
  }
  return {{kind, cell.id, 0}, std::move(data)};
}

// The id must still be registered, as the event is built from the interface found by it. An item
// that goes away is therefore told of before it is deleted.
void Tell(QAccessible::Id id, QAccessible::Event type) {
  QAccessibleEvent event(QAccessible::accessibleInterface(id), type);
  QAccessible::updateAccessibility(&event);
}

// The state in this event names the flags that changed, not their new values: `mark` sets checked
// to true for a toggle switched off as well. The reader asks the item for its present state.
void TellState(QAccessible::Id id, void (*mark)(QAccessible::State&)) {
  QAccessible::State changed;
  mark(changed);
  QAccessibleStateChangeEvent event(QAccessible::accessibleInterface(id), changed);
  QAccessible::updateAccessibility(&event);
}

// Null for an object of another class lets Qt try its other factories.
QAccessibleInterface* DrawingOf(const QString&, QObject* object) {
  auto* area = dynamic_cast<ClientArea*>(object);
  return area != nullptr ? new DrawingAccessible(*area) : nullptr;
}

}  // namespace

DrawingAccessible::DrawingAccessible(ClientArea& area) : QAccessibleWidget(&area, QAccessible::Canvas), area_(area) {}

DrawingAccessible::~DrawingAccessible() {
  // Qt's registry owns the list, so it is removed by its id; 0 means that there is none.
  if (reading_.barsId != 0) QAccessible::deleteAccessibleInterface(reading_.barsId);
}

// Null when the area's parent is no ScreenWidget, so callers test the result.
ScreenWidget* DrawingAccessible::Screen() const { return dynamic_cast<ScreenWidget*>(area_.parentWidget()); }

const DrawingAccessible::Reading& DrawingAccessible::Current() const {
  if (!reading_.current) {
    // Qt asks for the children through const functions; the reading is what it caches of the
    // drawing, and nobody has read it since it went stale: nothing to tell.
    ItemSet::Changes unheard;
    const_cast<DrawingAccessible*>(this)->Read(unheard);
  }
  return reading_;
}

void DrawingAccessible::Read(ItemSet::Changes& changes) {
  Reading& reading = reading_;
  const ScreenWidget* screen = Screen();
  const shell::ScreenWindow* window = screen != nullptr ? screen->Window() : nullptr;
  std::vector<ItemSet::Wanted> items;
  std::vector<ItemSet::Wanted> bars;
  // Without a window both lists stay empty, and the syncing below then takes away what an earlier
  // reading left.
  if (window != nullptr) {
    const std::vector<shell::ScreenCell> cells = screen->Cells();
    for (const shell::TextLog::Entry& label : shell::LabelsOf(window->Texts(), cells)) {
      items.push_back(LabelItem(label));
    }
    for (const shell::ScreenCell& cell : cells) (cell.Pressable() ? items : bars).push_back(CellItem(cell));
  }
  reading.items.Sync(items, *this, *this, changes);
  if (!bars.empty() && reading.bars == nullptr) {
    // Registering hands the list to Qt, which is why it is never deleted directly; barsId is what
    // it is removed by.
    reading.bars = new BarList(*this);
    reading.barsId = QAccessible::registerAccessibleInterface(reading.bars);
    changes.created.push_back(reading.barsId);
  }
  if (reading.bars != nullptr && bars.empty()) {
    // Told here and not in Refresh, because the interface is gone after the next line. The
    // exchange sets barsId to 0, so the destructor does not remove the list a second time.
    Tell(reading.barsId, QAccessible::ObjectDestroyed);
    QAccessible::deleteAccessibleInterface(std::exchange(reading.barsId, 0));
    reading.bars = nullptr;
  }
  if (reading.bars != nullptr) reading.bars->Sync(bars, changes);

  // The day chosen has the focus once a key, a click or a press moved the choice to it.
  DrawingItem* chosen = nullptr;
  for (int i = 0; i < reading.items.Size(); ++i) {
    const ItemData& data = reading.items.At(i)->Data();
    if (data.press == ItemData::Press::Choose && data.on) chosen = reading.items.At(i);
  }
  const std::optional<int> now = chosen != nullptr ? std::optional(chosen->Data().id) : std::nullopt;
  // The first reading only records the choice, so a day chosen from the start takes no focus. If
  // the choice then goes from draw 12 to 15, the focus flag moves to the item of 15 and its id is
  // noted; if no day is chosen any more, all items lose the flag and no focus is told.
  if (reading.read && now != reading.chosen) {
    for (int i = 0; i < reading.items.Size(); ++i) reading.items.At(i)->SetFocused(reading.items.At(i) == chosen);
    if (chosen != nullptr) changes.focused = QAccessible::uniqueId(chosen);
  }
  reading.chosen = now;
  reading.read = true;
  reading.current = true;
}

void DrawingAccessible::Refresh() {
  ItemSet::Changes changes;
  Read(changes);
  // Creation is told first, so that a focus on a new item comes after the news of the item itself.
  for (const QAccessible::Id id : changes.created) Tell(id, QAccessible::ObjectCreated);
  for (const QAccessible::Id id : changes.renamed) Tell(id, QAccessible::NameChanged);
  for (const QAccessible::Id id : changes.checked) TellState(id, [](QAccessible::State& s) { s.checked = true; });
  for (const QAccessible::Id id : changes.selected) TellState(id, [](QAccessible::State& s) { s.selected = true; });
  if (changes.focused) Tell(*changes.focused, QAccessible::Focus);
}

QString DrawingAccessible::text(QAccessible::Text t) const {
  if (t != QAccessible::Name) return QAccessibleWidget::text(t);
  const ScreenWidget* screen = Screen();
  return screen != nullptr ? screen->windowTitle() : QString();
}

int DrawingAccessible::OwnChildren() const {
  const Reading& reading = Current();
  // The list counts as one child, however many bars it holds.
  return reading.items.Size() + (reading.bars != nullptr ? 1 : 0);
}

int DrawingAccessible::childCount() const { return OwnChildren() + QAccessibleWidget::childCount(); }

// With 30 items, a list of bars and two widgets, 0 to 29 are the items, 30 is the list, and 31 and
// 32 become the widgets 0 and 1. indexOfChild must keep to the same order.
QAccessibleInterface* DrawingAccessible::child(int index) const {
  const Reading& reading = Current();
  if (index < 0) return nullptr;
  if (index < reading.items.Size()) return reading.items.At(index);
  if (reading.bars != nullptr && index == reading.items.Size()) return reading.bars;
  return QAccessibleWidget::child(index - OwnChildren());
}

int DrawingAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const Reading& reading = Current();
  if (const int item = reading.items.IndexOf(child); item >= 0) return item;
  if (reading.bars != nullptr && child == reading.bars) return reading.items.Size();
  const int widget = QAccessibleWidget::indexOfChild(child);
  // The test keeps "not found" apart: -1 plus 31 children of its own would give 30, the index of
  // the list.
  return widget < 0 ? -1 : widget + OwnChildren();
}

QAccessibleInterface* DrawingAccessible::childAt(int x, int y) const {
  // The push buttons lie over the drawing.
  if (QAccessibleInterface* widget = QAccessibleWidget::childAt(x, y)) return widget;
  const Reading& reading = Current();
  for (int i = 0; i < reading.items.Size(); ++i) {
    if (reading.items.At(i)->rect().contains(x, y)) return reading.items.At(i);
  }
  // Gives the list and not the bar, which is no direct child of the drawing; the list's own
  // childAt finds the bar. A point between two bars hits neither.
  return reading.bars != nullptr && reading.bars->childAt(x, y) != nullptr ? reading.bars : nullptr;
}

// Passes a size because QRect's two-corner form counts the last pixel in: left 10 and right 30 are
// to give a width of 20, not 21.
QRect DrawingAccessible::ScreenRect(const gdi::Rect& client) const {
  return {area_.mapToGlobal(QPoint(client.left, client.top)),
          QSize(client.right - client.left, client.bottom - client.top)};
}

bool DrawingAccessible::Showing() const { return area_.isVisible(); }

void DrawingAccessible::Press(int id) const {
  // After the bus has its answer: the press redraws the drawing, which may take this item away.
  QMetaObject::invokeMethod(
      &area_,
      [screen = QPointer<ScreenWidget>(Screen()), id] {
        // The screen may be gone by the time the queued call runs; the QPointer is null then. Qt
        // drops the call if the area itself has been destroyed.
        if (screen != nullptr) screen->PressCell(id);
      },
      Qt::QueuedConnection);
}

// Has to happen before Qt is asked for the interface of a client area: Qt keeps the interface it
// made first, and the factory would not be consulted for that area again.
AccessibleDrawings::AccessibleDrawings() { QAccessible::installFactory(DrawingOf); }

AccessibleDrawings::~AccessibleDrawings() { QAccessible::removeFactory(DrawingOf); }

void RefreshAccessibleDrawing(ScreenWidget& screen) {
  // The query makes the interface if there is none yet; the cast gives null when it is not one of
  // these drawings, as without the factory installed.
  auto* drawing = dynamic_cast<DrawingAccessible*>(QAccessible::queryAccessibleInterface(&screen.Client()));
  if (drawing == nullptr) return;
  if (QAccessible::isActive()) {
    drawing->Refresh();
  } else {
    drawing->MarkStale();
  }
}

}  // namespace tavimar::qt
