#pragma once

#include <string>
#include <vector>

#include "system/data_location.h"
#include "system/single_instance.h"

namespace tavimar::system {

// What a run may do with its draw-history file, as start-up finds the file and its lock.
struct HistoryAccess {
  bool useFile = true;               // false: the built-in draws only, the file is not even read
  std::string readOnly;              // why this run saves no draw; empty when it may save
  std::vector<std::string> notices;  // what the user is told before the first window
};

// A run that does not hold the lock never writes the file: another copy may be writing it.
// `instance` is null when there is no file to lock.
HistoryAccess SettleHistoryAccess(const DataLocation& data, const SingleInstance* instance);

}  // namespace tavimar::system
