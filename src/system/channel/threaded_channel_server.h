#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "data/files/file_descriptor.h"
#include "system/channel/channel_connections.h"
#include "system/channel/channel_place.h"
#include "system/channel/instance_protocol.h"

namespace tavimar::system {

// The instance channel served on a thread of its own, so that the thread of the windows never
// waits on a copy that asks: the requests that came whole are taken when the descriptor that says
// so is readable, and answered from there. The socket goes with the object.
class ThreadedChannelServer {
 public:
  using Ticket = ChannelConnections::Ticket;
  using Taken = ChannelConnections::Taken;

  // Listens at `place`. Where `automatic` is given, the thread answers every request so itself
  // and none is taken (an import's server, which has no windows).
  explicit ThreadedChannelServer(const ChannelPlace& place, std::optional<InstanceAnswer> automatic = std::nullopt);
  ~ThreadedChannelServer();
  ThreadedChannelServer(const ThreadedChannelServer&) = delete;
  ThreadedChannelServer& operator=(const ThreadedChannelServer&) = delete;

  bool Listening() const { return thread_.joinable(); }
  // Why not, when not.
  const std::string& Problem() const { return problem_; }
  const std::string& SocketPath() const { return path_; }
  // Readable while requests wait to be taken.
  int ReadyDescriptor() const { return ready_.Get(); }
  // The requests that came whole since the last call.
  std::vector<Taken> Take();
  // Answers a request taken; from any thread.
  void Answer(Ticket ticket, InstanceAnswer answer);

 private:
  void Serve(ChannelConnections connections);
  // Wakes the thread, or the thread of the windows.
  static void Signal(const data::FileDescriptor& event);

  std::string path_;
  std::string problem_;
  std::optional<InstanceAnswer> automatic_;
  data::FileDescriptor ready_{-1};
  data::FileDescriptor wake_{-1};
  std::mutex mutex_;  // guards what follows
  std::vector<Taken> taken_;
  std::vector<std::pair<Ticket, InstanceAnswer>> answers_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace tavimar::system
