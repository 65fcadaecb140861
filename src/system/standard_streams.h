#pragma once

namespace tavimar::system {

// Before anything else is opened: a standard stream (descriptor 0, 1 or 2) that the program was
// started without is opened on /dev/null, so that no file the program opens takes its number and
// is read as the input or written with the output; and a write to a pipe whose reader has gone is
// an error the program reports (EPIPE), not a signal that ends it without a word.
void SettleStandardStreams();

}  // namespace tavimar::system
