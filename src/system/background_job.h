#pragma once

#include <functional>
#include <thread>

#include "data/files/file_descriptor.h"

namespace tavimar::system {

// A piece of work done on a thread of its own, so that the thread of the windows goes on; the
// descriptor that an event loop watches is readable once it is done. The object waits for the
// work to end when it goes.
class BackgroundJob {
 public:
  explicit BackgroundJob(std::function<void()> work);
  ~BackgroundJob();
  BackgroundJob(const BackgroundJob&) = delete;
  BackgroundJob& operator=(const BackgroundJob&) = delete;

  // Readable once the work is done (and whatever it wrote can be read); -1 where the system had
  // no descriptor to spare, and the work was done before the constructor returned.
  int DoneDescriptor() const { return done_.Get(); }

 private:
  data::FileDescriptor done_;
  std::thread thread_;
};

}  // namespace tavimar::system
