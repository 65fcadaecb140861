#pragma once

#include "gdi/geometry.h"

namespace tavimar::shell {

enum class MessageKind {
  Button,     // a push button's click, id = control id
  Command,    // a menu choice or an internal command, id = command number
  MouseDown,  // the left mouse button, at `point` in client coordinates
};

struct Message {
  MessageKind kind = MessageKind::Command;
  int id = 0;
  gdi::Point point;
};

}  // namespace tavimar::shell
