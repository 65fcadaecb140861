#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "data/files/file_descriptor.h"

namespace tavimar::system {

// The listening socket of the instance channel at `path`, this user's only, neither blocking nor
// inherited. A socket left there by a copy that crashed is taken over; anything else in its
// place (a file, another user's socket, a socket someone listens on) is not the program's to
// remove, and `problem` says so.
struct ListeningSocket {
  data::FileDescriptor socket{-1};
  std::string problem;
};
ListeningSocket ListenAt(const std::string& path);

// A connection to the socket at `path` that does not block, made by `deadline` (a socket whose
// copy takes no connection for now is tried again until then); `problem` says why none was made.
struct Connection {
  data::FileDescriptor socket{-1};
  std::string problem;
};
Connection ConnectTo(const std::string& path, std::chrono::steady_clock::time_point deadline);

// Whether the process at the other end of `socket` is this user's.
bool PeerIsThisUser(int socket);

// Sends the line (and its line end) without waiting: false when the socket takes none of it now.
bool SendLine(int socket, std::string_view text);

}  // namespace tavimar::system
