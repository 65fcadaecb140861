#pragma once

#include <utility>

#include "data/built_in_history.h"
#include "data/draw_store.h"

namespace tavimar::bench {

// The built-in history, lengthened to `drawCount` draws by repeating its draws.
inline data::DrawStore StoreOf(int drawCount) {
  data::DrawHistory history = data::BuiltInHistory();
  const int builtIn = history.DrawCount();
  for (int j = builtIn; j < drawCount; ++j) history.Append(history.Archive(j % builtIn));
  return data::DrawStore(std::move(history));
}

}  // namespace tavimar::bench
