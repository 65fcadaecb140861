#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "data/files/atomic_replace.h"
#include "data/files/file_reader.h"  // kStandardStream

namespace tavimar::data {

struct WholeFileOptions {
  ReplaceOptions replace = {};
  std::string backupPath = {};  // a regular file that is replaced is first kept under this name
  // Asked when a signal interrupts a write that waits for a pipe's reader: true gives it up
  // ("the program was asked to end").
  std::function<bool()> giveUp = {};
};

// Where a write to `destination` lands: the file that its symbolic links lead to, one after the
// other, whether that file is there yet or not; else `destination` itself. With `cause` (as
// "it is a symbolic link that leads round in a loop, to no file") when the links lead to no place
// a file can be written: round in a loop, further than the system follows, or to a folder that
// is not there.
struct WritePlace {
  std::string path;
  std::string cause;
};
WritePlace PlaceOfWrite(const std::string& destination);

// Whether a write to `destination` (followed as PlaceOfWrite follows it) lands on `file`, by any
// name, or in the place where `file` would be made.
bool WriteLandsOn(const std::string& destination, const std::string& file);

// Makes the bytes of `parts`, one after the other, the whole content of `destination`:
// - "-" (kStandardStream): standard output, written as it is;
// - a device or a pipe: written as it is, never replaced by a file; a pipe that no program reads
//   from is given OtherEndWait() for its reader to come, and is an error then;
// - a regular file, or none yet: replaced atomically with its permissions kept
//   (ReplaceFileAtomically);
// - a symbolic link: what it leads to (PlaceOfWrite), as if that had been named; a link that
//   leads to no file yet makes that file, and the link itself is never replaced;
// - a folder: refused.
// A write that fails leaves an older file of that name whole.
WriteOutcome WriteWholeFile(const std::string& destination, std::initializer_list<std::span<const std::uint8_t>> parts,
                            const WholeFileOptions& options = {});
WriteOutcome WriteWholeFile(const std::string& destination, std::string_view text,
                            const WholeFileOptions& options = {});

// What the user is told of a write that failed: "cannot write FILE: CAUSE", or "cannot write to
// standard output: CAUSE".
std::string WriteFailureText(const std::string& destination, const WriteOutcome& outcome);

}  // namespace tavimar::data
