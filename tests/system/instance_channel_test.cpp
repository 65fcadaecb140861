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
    std::optional<ServedRequest> served;
    while (!served) served = server.Serve(InstanceAnswer::Shown);
    EXPECT_EQ(served->request, request);
    EXPECT_EQ(served->activationToken, "");
    const AskedInstance answer = asked.get();
    EXPECT_EQ(answer.answer, InstanceAnswer::Shown) << answer.problem;
  }
}

// A request written as it is, and the answer line, if any.
std::string AskRaw(const std::string& data, const std::string& line) {
  const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, InstanceSocketPathOf(data).c_str());
  std::string answer;
  if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
      ::write(connection, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
    char c = 0;
    while (::read(connection, &c, 1) == 1 && c != '\n') answer += c;
  }
  ::close(connection);
  return answer;
}

// The next request that reaches `server`, answered as a copy with windows answers.
ServedRequest ServeOne(InstanceServer& server) {
  std::optional<ServedRequest> served;
  while (!served) served = server.Serve(InstanceAnswer::Shown);
  return *served;
}

// `line`, written as another program might, is no request: the server takes none and answers
// nothing.
void ExpectNoRequest(InstanceServer& server, const std::string& data, const std::string& line) {
  auto asked = std::async(std::launch::async, [&] { return AskRaw(data, line); });
  std::optional<ServedRequest> none;
  while (!none && asked.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) {
    none = server.Serve(InstanceAnswer::Shown);
  }
  EXPECT_FALSE(none);
  EXPECT_EQ(asked.get(), "");
}

// A second start passes on the activation token its desktop gave it; what is no token stays
// behind, and the request still comes to the front.
TEST(InstanceChannel, FrontCarriesTheActivationTokenOfTheStartThatAsked) {
  const TempFolder folder;
  const std::string data = folder.Path("draws.dat");
  InstanceServer server(data);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  const std::string longest(255, 't');
  const struct {
    InstanceRequest request;
    std::string token;
    std::string arrives;
  } asked[] = {
      {InstanceRequest::Front, "kwin-3af1c0-17", "kwin-3af1c0-17"},
      {InstanceRequest::Front, "gnome-shell/ Tavimar 5/4321-2-host_TIME77", ""},
      {InstanceRequest::Front, longest, longest},
      {InstanceRequest::Front, longest + "t", ""},
      {InstanceRequest::Front, "token\twith\x01controls", ""},
      {InstanceRequest::Front, "", ""},
      {InstanceRequest::Check, "kwin-3af1c0-17", ""},  // a script run has no window to activate
  };
  for (const auto& [request, token, arrives] : asked) {
    SCOPED_TRACE(token);
    auto answer = std::async(std::launch::async, [&] { return AskRunningInstance(data, request, token); });
    const ServedRequest served = ServeOne(server);
    EXPECT_EQ(served.request, request);
    EXPECT_EQ(served.activationToken, arrives);
    EXPECT_EQ(answer.get().answer, InstanceAnswer::Shown);
  }
  // As another program might write them: a token of spaces is dropped, a request of another name
  // is none.
  auto spaced = std::async(std::launch::async, [&] { return AskRaw(data, "front a b\n"); });
  const ServedRequest served = ServeOne(server);
  EXPECT_EQ(served.request, InstanceRequest::Front);
  EXPECT_EQ(served.activationToken, "");
  EXPECT_EQ(spaced.get(), "shown");
  ExpectNoRequest(server, data, "frontier\n");
}

// "Open With" on a file while a copy runs hands the file to that copy, by its absolute path
// (a name with blanks stays whole); a path that the copy would read against its own folder
// is no request.
TEST(InstanceChannel, OpenHandsTheFileOverByItsAbsolutePath) {
  const TempFolder folder;
  const std::string data = folder.Path("draws.dat");
  InstanceServer server(data);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  const std::string here = std::filesystem::current_path().native();
  const struct {
    std::string file;
    std::string token;
    std::string arrives;
  } opened[] = {
      {folder.Path("new draws.csv"), "kwin-3af1c0-17", folder.Path("new draws.csv")},
      {"results/latest.csv", "", here + "/results/latest.csv"},
      {"/tmp/draws.csv", "-", "/tmp/draws.csv"},  // a token of "-" would read as none
  };
  for (const auto& [file, token, arrives] : opened) {
    SCOPED_TRACE(file);
    auto answer =
        std::async(std::launch::async, [&] { return AskRunningInstance(data, InstanceRequest::Open, token, file); });
    const ServedRequest served = ServeOne(server);
    EXPECT_EQ(served.request, InstanceRequest::Open);
    EXPECT_EQ(served.file, arrives);
    EXPECT_EQ(served.activationToken, token == "-" ? "" : token);
    EXPECT_EQ(answer.get().answer, InstanceAnswer::Shown);
  }
  const AskedInstance twoLines = AskRunningInstance(data, InstanceRequest::Open, "", "/tmp/a\nb.csv");
  EXPECT_FALSE(twoLines.answer);
  EXPECT_EQ(twoLines.problem, "the name /tmp/a\nb.csv cannot be handed over");
  for (const std::string raw : {"open - draws.csv\n", "open /tmp/draws.csv\n", "open\n"}) {
    SCOPED_TRACE(raw);
    ExpectNoRequest(server, data, raw);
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
