// The channel through which a copy that starts asks the one that holds the lock.
#include "system/instance_channel.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <future>
#include <string>

#include "support/temp_folder.h"

namespace tavimar::system {
namespace {

using testing::TempFolder;

TEST(InstanceChannel, TheCopyWithWindowsIsShownAndTheRequestReachesIt) {
  const TempFolder folder;
  const std::string data = folder.Path("draws.dat");
  InstanceServer server(data);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  struct stat status {};
  ASSERT_EQ(::stat(InstanceSocketPathOf(data).c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);  // this user's only
  for (const InstanceRequest request : {InstanceRequest::Front, InstanceRequest::Check}) {
    SCOPED_TRACE(static_cast<int>(request));
    auto asked = std::async(std::launch::async, [&] { return AskRunningInstance(data, request); });
    std::optional<InstanceRequest> served;
    while (!served) served = server.Serve(InstanceAnswer::Shown);
    EXPECT_EQ(*served, request);
    const AskedInstance answer = asked.get();
    EXPECT_EQ(answer.answer, InstanceAnswer::Shown) << answer.problem;
  }
}

TEST(InstanceChannel, AnImportAnswersBusyUntilItEnds) {
  const TempFolder folder;
  const std::string data = folder.Path("draws.dat");
  {
    const BusyInstance busy(data);
    EXPECT_EQ(AskRunningInstance(data, InstanceRequest::Front).answer, InstanceAnswer::Busy);
    EXPECT_EQ(AskRunningInstance(data, InstanceRequest::Check).answer, InstanceAnswer::Busy);
  }
  const AskedInstance gone = AskRunningInstance(data, InstanceRequest::Front);
  EXPECT_FALSE(gone.answer);
  EXPECT_EQ(gone.problem, "cannot reach " + InstanceSocketPathOf(data) + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(InstanceSocketPathOf(data)));
}

// A socket left by a copy that crashed is taken over; what is not a socket of this user's is no
// one's to remove.
TEST(InstanceChannel, ASocketLeftBehindIsTakenOverAndNothingElse) {
  const TempFolder folder;
  const std::string data = folder.Path("draws.dat");
  // A socket no program listens on: made as one a crash leaves.
  const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, InstanceSocketPathOf(data).c_str());
  ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(left);
  EXPECT_TRUE(InstanceServer(data).Listening());

  testing::WriteBytes(InstanceSocketPathOf(data), {1, 2, 3});
  const InstanceServer blocked(data);
  EXPECT_FALSE(blocked.Listening());
  EXPECT_EQ(blocked.Problem(), InstanceSocketPathOf(data) + " is in the way");
  EXPECT_EQ(testing::ReadBytes(InstanceSocketPathOf(data)), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A path longer than a socket's address can hold is reached through its folder.
TEST(InstanceChannel, AFolderOfALongNameHoldsTheSocketToo) {
  const TempFolder folder;
  const std::string deep = folder.Path(std::string(120, 'f'));
  std::filesystem::create_directory(deep);
  const std::string data = deep + "/draws.dat";
  const BusyInstance busy(data);
  EXPECT_EQ(AskRunningInstance(data, InstanceRequest::Front).answer, InstanceAnswer::Busy);
}

}  // namespace
}  // namespace tavimar::system
