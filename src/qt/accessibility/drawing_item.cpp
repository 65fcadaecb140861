/*
 * Keeps accessible objects for the items of a drawing and carries them over from redraw to redraw.
 * Sync matches the wanted items to those it holds by key, deletes the rest and collects the ids of
 * what changed for its caller to announce. Between two syncs an item answers Qt from its last
 * ItemData, and a press on it goes back to the owner as a number.
 */
#include "qt/accessibility/drawing_item.h"

#include <QAccessibleEvent>
#include <algorithm>
#include <map>
#include <utility>

namespace tavimar::qt {

DrawingItem::DrawingItem(const ItemOwner& owner, QAccessibleInterface& parent, ItemData data)
    : owner_(owner), parent_(parent), data_(std::move(data)) {}

QString DrawingItem::text(QAccessible::Text t) const { return t == QAccessible::Name ? data_.name : QString(); }

QAccessible::State DrawingItem::state() const {
  QAccessible::State state;
  state.invisible = !owner_.Showing();
  switch (data_.press) {
    case ItemData::Press::Toggle:
      state.focusable = true;
      state.checkable = true;
      state.checked = data_.on;
      break;
    case ItemData::Press::Choose:
      state.focusable = true;
      state.selectable = true;
      state.selected = data_.on;
      state.focused = focused_;
      break;
    case ItemData::Press::None:
      state.readOnly = true;
      break;
  }
  return state;
}

void* DrawingItem::interface_cast(QAccessible::InterfaceType type) {
  // An item without a press has no action interface at all. The cast is needed because the action
  // base lies at another address than the object's first base, and the void pointer loses its
  // type.
  if (type == QAccessible::ActionInterface && data_.press != ItemData::Press::None) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return nullptr;
}

QStringList DrawingItem::actionNames() const {
  switch (data_.press) {
    case ItemData::Press::Toggle:
      return {toggleAction()};
    case ItemData::Press::Choose:
      return {pressAction()};
    case ItemData::Press::None:
      break;
  }
  return {};
}

void DrawingItem::doAction(const QString& actionName) {
  if (actionNames().contains(actionName)) owner_.Press(data_.id);
}

ItemSet::~ItemSet() {
  for (const Entry& entry : items_) QAccessible::deleteAccessibleInterface(entry.id);
}

// The keys in wanted must differ, since two equal ones would share one kept item. Holding A, B, C
// and wanting C, A, D deletes B, reuses C and A, creates D, and leaves the order C, A, D.
void ItemSet::Sync(const std::vector<Wanted>& wanted, const ItemOwner& owner, QAccessibleInterface& parent,
                   Changes& changes) {
  std::map<ItemKey, Entry> kept;
  for (const Wanted& one : wanted) kept.emplace(one.key, Entry{});
  std::vector<Entry> old = std::exchange(items_, {});
  for (Entry& entry : old) {
    if (const auto found = kept.find(entry.key); found != kept.end()) {
      found->second = entry;
      continue;
    }
    QAccessibleEvent gone(entry.item, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(entry.id);
  }
  for (const Wanted& one : wanted) {
    Entry entry = kept.at(one.key);
    if (entry.item == nullptr) {
      entry = {one.key, new DrawingItem(owner, parent, one.data), 0};
      entry.id = QAccessible::registerAccessibleInterface(entry.item);
      changes.created.push_back(entry.id);
    } else {
      // This refers to the item's own data, so both comparisons come before SetData overwrites it.
      const ItemData& before = entry.item->Data();
      if (before.name != one.data.name) changes.renamed.push_back(entry.id);
      if (before.on != one.data.on) {
        (one.data.press == ItemData::Press::Toggle ? changes.checked : changes.selected).push_back(entry.id);
      }
      entry.item->SetData(one.data);
    }
    items_.push_back(entry);
  }
}

int ItemSet::IndexOf(const QAccessibleInterface* item) const {
  const auto found = std::ranges::find(items_, item, &Entry::item);
  return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

}  // namespace tavimar::qt
