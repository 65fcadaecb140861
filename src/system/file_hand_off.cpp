/*
 * Builds the message that sends the user to the running copy's main window, without contacting
 * that copy.
 */
#include "system/file_hand_off.h"

namespace tavimar::system {

std::optional<std::string> HandFileToRunningCopy(const std::string& dataFile, const std::string& file) {
  return "cannot hand " + file + " to the copy of the program that runs on " + dataFile +
         "; drop the file on that copy's main window";
}

}  // namespace tavimar::system
