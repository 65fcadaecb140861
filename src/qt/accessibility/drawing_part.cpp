/*
 * Holds accessible objects for the parts of a drawing, so that a redraw updates those with a known
 * key instead of replacing them. A pass of Sync sorts the parts into gone, kept and new; gone ones
 * are announced at once, while the other changes are only noted for the caller. State, actions and
 * presses all depend on the press kind in a part's current data.
 */
#include "qt/accessibility/drawing_part.h"

#include <QAccessibleEvent>
#include <algorithm>
#include <map>
#include <utility>

namespace tavimar::qt {

DrawingPart::DrawingPart(const PartOwner& owner, QAccessibleInterface& parent, PartData data)
    : owner_(owner), parent_(parent), data_(std::move(data)) {}

QString DrawingPart::text(QAccessible::Text t) const { return t == QAccessible::Name ? data_.name : QString(); }

QAccessible::State DrawingPart::state() const {
  QAccessible::State state;
  state.invisible = !owner_.Showing();
  switch (data_.press) {
    case PartData::Press::Toggle:
      state.focusable = true;
      state.checkable = true;
      state.checked = data_.on;
      break;
    case PartData::Press::Choose:
      state.focusable = true;
      state.selectable = true;
      state.selected = data_.on;
      state.focused = focused_;
      break;
    case PartData::Press::None:
      state.readOnly = true;
      break;
  }
  return state;
}

void* DrawingPart::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface && data_.press != PartData::Press::None) {
    return static_cast<QAccessibleActionInterface*>(this);
  }
  return nullptr;
}

QStringList DrawingPart::actionNames() const {
  switch (data_.press) {
    case PartData::Press::Toggle:
      return {toggleAction()};
    case PartData::Press::Choose:
      return {pressAction()};
    case PartData::Press::None:
      break;
  }
  return {};
}

void DrawingPart::doAction(const QString& actionName) {
  // The name must be one the part offers now, so a part with press None never reaches the owner.
  if (actionNames().contains(actionName)) owner_.Press(data_.id);
}

PartSet::~PartSet() {
  // Qt owns a registered interface, so it is deleted by id through Qt and not with delete.
  for (const Entry& entry : parts_) QAccessible::deleteAccessibleInterface(entry.id);
}

void PartSet::Sync(const std::vector<Wanted>& wanted, const PartOwner& owner, QAccessibleInterface& parent,
                   Changes& changes) {
  std::map<PartKey, Entry> kept;
  // An entry with a null part marks a key as new until an old part fills it.
  for (const Wanted& one : wanted) kept.emplace(one.key, Entry{});
  std::vector<Entry> old = std::exchange(parts_, {});
  for (Entry& entry : old) {
    if (const auto found = kept.find(entry.key); found != kept.end()) {
      found->second = entry;
      continue;
    }
    // The event points at the part, so it must go out before the part is deleted.
    QAccessibleEvent gone(entry.part, QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&gone);
    QAccessible::deleteAccessibleInterface(entry.id);
  }
  for (const Wanted& one : wanted) {
    Entry entry = kept.at(one.key);
    if (entry.part == nullptr) {
      entry = {one.key, new DrawingPart(owner, parent, one.data), 0};
      entry.id = QAccessible::registerAccessibleInterface(entry.part);
      changes.created.push_back(entry.id);
    } else {
      const PartData& before = entry.part->Data();
      if (before.name != one.data.name) changes.renamed.push_back(entry.id);
      // The new press kind picks the list: a change on anything but a toggle counts as a
      // selection.
      if (before.on != one.data.on) {
        (one.data.press == PartData::Press::Toggle ? changes.checked : changes.selected).push_back(entry.id);
      }
      entry.part->SetData(one.data);
    }
    parts_.push_back(entry);
  }
}

// Searches by address; -1 tells that the part is not in this set.
int PartSet::IndexOf(const QAccessibleInterface* part) const {
  const auto found = std::ranges::find(parts_, part, &Entry::part);
  return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

}  // namespace tavimar::qt
