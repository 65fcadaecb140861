#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QRect>
#include <QString>
#include <compare>
#include <optional>
#include <vector>

#include "gdi/geometry.h"

namespace tavimar::qt {

// What a reader of the screen is told of one item of a drawing: a text, a cell that a press picks
// or chooses, a bar of a chart.
struct ItemData {
  enum class Press { None, Toggle, Choose };
  QAccessible::Role role = QAccessible::StaticText;
  QString name;
  gdi::Rect extents;  // in client pixels
  bool on = false;    // a toggle checked, a choice selected
  Press press = Press::None;
  int id = 0;  // what a press tells the screen
};

// Which item of the drawing it is from one redraw to the next: a text by where it starts, a cell
// by its kind and id.
struct ItemKey {
  int kind;
  int first;
  int second;
  friend auto operator<=>(const ItemKey&, const ItemKey&) = default;
};

// What the items ask of the drawing they belong to.
class ItemOwner {
 public:
  virtual QRect ScreenRect(const gdi::Rect& client) const = 0;
  virtual QWindow* Window() const = 0;
  virtual bool Showing() const = 0;
  virtual void Press(int id) const = 0;

 protected:
  ~ItemOwner() = default;
};

// One item of a drawing on the accessibility bus: no widget of its own, a child of the drawing or
// of the list of a chart's bars.
class DrawingItem final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  DrawingItem(const ItemOwner& owner, QAccessibleInterface& parent, ItemData data);

  const ItemData& Data() const { return data_; }
  void SetData(ItemData data) { data_ = std::move(data); }
  void SetFocused(bool focused) { focused_ = focused; }

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return owner_.Window(); }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* parent() const override { return &parent_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return owner_.ScreenRect(data_.extents); }
  QAccessible::Role role() const override { return data_.role; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  const ItemOwner& owner_;
  QAccessibleInterface& parent_;
  ItemData data_;
  bool focused_ = false;
};

// The items of one parent in their order, each kept from one redraw to the next while its key is
// wanted. The items are registered with Qt's accessibility, which owns them; the set deletes them.
class ItemSet {
 public:
  struct Wanted {
    ItemKey key;
    ItemData data;
  };
  // What a Sync changed, to be told to the bus once every set is in order.
  struct Changes {
    std::vector<QAccessible::Id> created;
    std::vector<QAccessible::Id> renamed;
    std::vector<QAccessible::Id> checked;
    std::vector<QAccessible::Id> selected;
    std::optional<QAccessible::Id> focused;
  };

  ItemSet() = default;
  ItemSet(const ItemSet&) = delete;
  ItemSet& operator=(const ItemSet&) = delete;
  ~ItemSet();

  // Makes the set hold the wanted items in their order. An item whose key is no longer wanted is
  // told gone to the bus at once, and deleted.
  void Sync(const std::vector<Wanted>& wanted, const ItemOwner& owner, QAccessibleInterface& parent, Changes& changes);

  int Size() const { return static_cast<int>(items_.size()); }
  DrawingItem* At(int index) const { return items_[static_cast<std::size_t>(index)].item; }
  int IndexOf(const QAccessibleInterface* item) const;

 private:
  struct Entry {
    ItemKey key;
    DrawingItem* item;
    QAccessible::Id id;
  };
  std::vector<Entry> items_;
};

}  // namespace tavimar::qt
