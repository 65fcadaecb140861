#include "system/background_job.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace tavimar::system {

BackgroundJob::BackgroundJob(std::function<void()> work) : done_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  if (!done_.Valid()) {
    work();  // with no descriptor to say when it is done, it is done before this returns
    return;
  }
  thread_ = std::thread([this, work = std::move(work)] {
    work();
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(done_.Get(), &one, sizeof one);
  });
}

BackgroundJob::~BackgroundJob() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace tavimar::system
