#include "data/built_in_history.h"

namespace tavimar::data {

static_assert(kBuiltInBlockSize == BlockSize(872));

DrawHistory BuiltInHistory() { return DrawHistory::FromBlock(BuiltInHistoryBlock()); }

}  // namespace tavimar::data
