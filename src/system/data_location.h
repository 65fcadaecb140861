#pragma once

#include <optional>
#include <string>
#include <variant>

namespace tavimar::system {

// Where the draw history is kept, as start-up settles it.
struct DataLocation {
  std::string file;         // absolute, every symbolic link resolved
  std::string unusable;     // why the default file cannot be used at all; empty when it can
  std::string saveProblem;  // why draws entered cannot be saved there; empty when they can
};

// A --data argument that cannot be used.
struct DataLocationError {
  std::string message;
  int exitCode;
};

// What a run does with the draw-history file: only read it (--report, --check, --export), or
// keep draws in it (the windows, --import).
enum class DataUse { Reading, Saving };

// Settles the draw-history file: `requested` (the --data argument) or tavimar5/draws.dat in the
// per-user data folder `dataFolder` (~/.local/share as the desktop names it). Symbolic links are
// followed, so that two names of one file are one file, even for a link to a file that does not
// exist yet. Only a regular file (or none yet) is ever used: for anything else nothing in its
// folder is touched. For Saving a missing folder is made and tried for writing; Reading makes and
// writes nothing. A --data argument that cannot be used is an error; the default file that cannot
// be used is `unusable`, and the program goes on without it.
std::variant<DataLocation, DataLocationError> SettleDataLocation(const std::optional<std::string>& requested,
                                                                 const std::string& dataFolder, DataUse use);

}  // namespace tavimar::system
