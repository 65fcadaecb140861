#pragma once

#include <string>

namespace tavimar::program {

// --export: the history kept in `dataFile` (the built-in one while there is no such file) in the
// exchange format to `destination` (data::WriteWholeFile: "-" for standard output). A file that
// does not hold a sound history is left as it is and nothing is written. What went wrong goes to
// standard error; the result is the exit code, 0 or 2.
int ExportHistory(const std::string& dataFile, const std::string& destination);

// --import: replaces the history kept in `dataFile` with the draws of the CSV file `source` ("-"
// for standard input), or adds the draws of a file that goes on from it (data::CheckImport), in
// one save of the store file, which keeps the file it replaces as its backup. Nothing changes
// unless the whole file is sound and changes the history in use. `refusal`, when not empty, is why this run may not change the file (another
// copy holds its lock). Tells what it did on standard output and what went wrong on standard
// error; the result is the exit code, 0 or 2.
int ImportHistory(const std::string& dataFile, const std::string& source, const std::string& refusal);

}  // namespace tavimar::program
