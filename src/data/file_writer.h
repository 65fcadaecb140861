#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "data/atomic_replace.h"
#include "data/file_reader.h"  // kStandardStream

namespace tavimar::data {

struct WholeFileOptions {
  ReplaceOptions replace = {};
  std::string backupPath = {};  // a regular file that is replaced is first kept under this name
  // Asked when a signal interrupts a write that waits for a pipe's reader: true gives it up
  // ("the program was asked to end").
  std::function<bool()> giveUp = {};
};

// Makes the bytes of `parts`, one after the other, the whole content of `destination`:
// - "-" (kStandardStream): standard output, written as it is;
// - a device or a pipe: written as it is, never replaced by a file; a pipe that no program reads
//   from is given kOtherEndSeconds for its reader to come, and is an error then;
// - a regular file, or none yet: replaced atomically with its permissions kept
//   (ReplaceFileAtomically), the file a link leads to rather than the link;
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
