#pragma once

#include <string>

#include "system/data_location.h"
#include "system/standard_streams.h"

namespace tavimar::program {

// --export: the history kept in `dataFile` (the built-in one while there is no such file) in the
// exchange format to `destination` (data::WriteWholeFile: "-" for standard output, as `streams`
// has it). A file that does not hold a sound history is left as it is and nothing is written.
// What went wrong goes to standard error; the result is the exit code, 0 or 2.
int ExportHistory(const std::string& dataFile, const std::string& destination, const system::StandardStreams& streams);

// --import: replaces the history kept in `data` with the draws of the CSV file `source` ("-" for
// standard input), or adds the draws of a file that goes on from it (data::CheckImport), in one
// save of the store file, which keeps the file it replaces as its backup. The whole input is read
// first; then the file's lock is taken, and a copy that starts meanwhile is told that an import
// runs. Nothing changes unless the whole file is sound and changes the history in use, and nothing
// while another copy holds the lock. Tells what it did on standard output and what went wrong on
// standard error; the result is the exit code: 0, 2 when nothing changed, or kSavedButNotTold
// when the draws were saved but the answer did not get through.
int ImportHistory(const system::DataLocation& data, const std::string& source, const system::StandardStreams& streams);

}  // namespace tavimar::program
