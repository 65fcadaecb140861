#pragma once

#include <functional>
#include <map>
#include <utility>

#include "shell/message.h"

namespace tavimar::shell {

class Shell;
class ScreenWindow;

// A handler acts on the window that received the message. It checks the ViewState itself and
// returns without effect where it does not apply.
using Handler = std::function<void(Shell& shell, ScreenWindow& receiver, const Message& message)>;

// Message handlers keyed by message kind and id (mouse messages have id 0).
class HandlerTable {
 public:
  // Each message has one handler: a second one for the same message is a programming error.
  void Add(MessageKind kind, int id, Handler handler);
  // The same handler for every id from first to last.
  void AddRange(MessageKind kind, int first, int last, const Handler& handler);
  const Handler* Find(MessageKind kind, int id) const;

 private:
  std::map<std::pair<MessageKind, int>, Handler> entries_;
};

}  // namespace tavimar::shell
