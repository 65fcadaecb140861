/*
 * Stores one handler for each pair of message kind and id, and looks it up again for dispatch.
 */
#include "shell/handler_table.h"

#include <stdexcept>
#include <string>

namespace tavimar::shell {

void HandlerTable::Add(MessageKind kind, int id, Handler handler) {
  // try_emplace leaves a handler already stored in place, so a duplicate throws without replacing
  // it.
  if (!entries_.try_emplace({kind, id}, std::move(handler)).second) {
    throw std::logic_error("two handlers for message " + std::to_string(id));
  }
}

void HandlerTable::AddRange(MessageKind kind, int first, int last, const Handler& handler) {
  for (int id = first; id <= last; ++id) Add(kind, id, handler);
}

const Handler* HandlerTable::Find(MessageKind kind, int id) const {
  const auto found = entries_.find({kind, id});
  return found == entries_.end() ? nullptr : &found->second;
}

}  // namespace tavimar::shell
