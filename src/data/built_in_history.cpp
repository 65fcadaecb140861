/*
 * Decodes the draw history built into the program, throwing std::logic_error if it is not valid;
 * the block's size is checked at compile time.
 */
#include "data/built_in_history.h"

#include <stdexcept>
#include <utility>

#include "data/decode_history.h"

namespace tavimar::data {

static_assert(kBuiltInBlockSize == BlockSize(872));

DrawHistory BuiltInHistory() {
  DecodedHistory decoded = DecodeHistory(BuiltInHistoryBlock());
  if (!decoded.history) throw std::logic_error("the built-in draw history is not valid: " + decoded.reason);
  return std::move(*decoded.history);
}

}  // namespace tavimar::data
