#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "data/file_descriptor.h"

namespace tavimar::system {

// What a copy of the program that starts on a draw-history file asks the copy that holds its
// lock, through a local socket beside the lock (FILE.socket) that only this user's copies speak
// through.
enum class InstanceRequest {
  Front,  // come to the front: a second start of the windows
  Open,   // come to the front and ask about a file of draws, as a drop of it does: "Open With"
  Check,  // only say what you are doing: a script run beside it
};

// The variable in which a desktop hands a program that it starts the token with which the
// program's window may take the focus (Wayland's activation): a second copy passes its own on
// with Front, for the first copy's windows to come to the front with.
inline constexpr const char* kActivationTokenVariable = "XDG_ACTIVATION_TOKEN";

// A request as the copy that holds the lock takes it.
struct ServedRequest {
  InstanceRequest request = InstanceRequest::Check;
  std::string activationToken;  // with Front and Open, where the copy that asked had one
  std::string file;             // with Open: the file's absolute path
};

// The answer: the copy shows its windows (and, for Front, has brought them to the front), or it
// is busy without windows (an import) and the start should wait for it to end.
enum class InstanceAnswer { Shown, Busy };

// The listening end, made by the copy that holds the lock: a socket left by a copy that crashed
// is taken over, and the socket goes with the object. Requests of any other user are refused.
class InstanceServer {
 public:
  explicit InstanceServer(const std::string& dataFile);
  ~InstanceServer();
  InstanceServer(const InstanceServer&) = delete;
  InstanceServer& operator=(const InstanceServer&) = delete;

  bool Listening() const { return listening_.Valid(); }
  // Why not, when not.
  const std::string& Problem() const { return problem_; }
  // The descriptor an event loop waits on; readable when a copy asks.
  int Descriptor() const { return listening_.Get(); }
  // Takes the request of a copy that connected, answers it with `answer`, and gives it; none
  // when nobody (or nobody of this user's) asked after all, or the request made no sense (an
  // Open of a path that is not absolute among them). A token that is no token (spaces, control
  // characters, too long) is left out.
  std::optional<ServedRequest> Serve(InstanceAnswer answer);

 private:
  std::string path_;
  data::FileDescriptor listening_{-1};
  std::string problem_;
};

// An import's server: it answers every copy that starts Busy, on a thread of its own, for as
// long as it lives.
class BusyInstance {
 public:
  explicit BusyInstance(const std::string& dataFile);
  ~BusyInstance();
  BusyInstance(const BusyInstance&) = delete;
  BusyInstance& operator=(const BusyInstance&) = delete;

 private:
  InstanceServer server_;
  int wake_[2] = {-1, -1};  // a byte written here ends the thread
  std::thread answering_;
};

// Asks the copy that holds the lock of `dataFile`: its answer, or why none came. `file` is the
// file of an Open, absolute or taken from the current folder.
struct AskedInstance {
  std::optional<InstanceAnswer> answer;
  std::string problem;
};
AskedInstance AskRunningInstance(const std::string& dataFile, InstanceRequest request,
                                 std::string_view activationToken = {}, const std::string& file = {});

// The socket's path beside the draw-history file.
std::string InstanceSocketPathOf(const std::string& dataFile);

}  // namespace tavimar::system
