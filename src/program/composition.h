#pragma once

#include "shell/handler_table.h"
#include "shell/screen_variant.h"

namespace tavimar::program {

// The whole program without its presentation: the shared table of command handlers and the
// variant of every screen. The desktop program and the tests are built from the same one.
struct Composition {
  shell::HandlerTable handlers;
  shell::ScreenCatalog catalog;
};

Composition Compose();

}  // namespace tavimar::program
