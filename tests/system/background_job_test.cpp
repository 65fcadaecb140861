// Work done away from the thread of the windows, which learns through a descriptor that it ended.
#include "system/background_job.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <future>
#include <thread>

namespace tavimar::system {
namespace {

TEST(BackgroundJob, RunsBesideTheCallerAndSaysWhenItIsDone) {
  std::promise<void> go;
  std::shared_future<void> started = go.get_future().share();
  std::thread::id worker;
  int result = 0;
  const BackgroundJob job([&] {
    started.wait();  // it waits for the caller, which it could not if it ran within the constructor
    worker = std::this_thread::get_id();
    result = 42;
  });
  pollfd done{job.DoneDescriptor(), POLLIN, 0};
  EXPECT_EQ(::poll(&done, 1, 0), 0);  // not done yet
  go.set_value();
  ASSERT_EQ(::poll(&done, 1, 30000), 1);
  EXPECT_EQ(result, 42);
  EXPECT_NE(worker, std::this_thread::get_id());
}

}  // namespace
}  // namespace tavimar::system
