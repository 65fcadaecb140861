// The channel through which a copy that starts asks the one that holds the lock.
#include "system/channel/instance_channel.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <future>
#include <string>

#include "support/temp_folder.h"

namespace tavimar::system {
namespace {

using testing::TempFolder;

// A runtime folder made in `folder`, as a session's is: this user's only.
std::string RuntimeFolderIn(const TempFolder& folder) {
  const std::string runtime = folder.Path("run");
  std::filesystem::create_directory(runtime);
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  return runtime;
}

// A draw-history file in a folder of the test's own, with a runtime folder there.
class InstanceChannelTest : public ::testing::Test {
 protected:
  InstanceChannelTest()
      : data_(folder_.Path("draws.dat")),
        runtime_(RuntimeFolderIn(folder_)),
        place_(InstanceChannelPlace(data_, {runtime_, "/nonexistent", ::geteuid()}, true)) {}

  // The next request that reaches `server`, answered with `answer`.
  static ServedRequest ServeOne(InstanceServer& server, InstanceAnswer answer = InstanceAnswer::Shown) {
    for (;;) {
      pollfd ready{server.ReadyDescriptor(), POLLIN, 0};
      EXPECT_EQ(::poll(&ready, 1, 30000), 1) << "no request came";
      for (InstanceServer::Taken& taken : server.Take()) {
        server.Answer(taken.ticket, answer);
        return taken.request;
      }
    }
  }

  // A request written as it is, and the answer line, if any.
  std::string AskRaw(const std::string& line) const {
    const int connection = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, place_.socket.c_str());
    std::string answer;
    if (::connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::write(connection, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
      char c = 0;
      while (::read(connection, &c, 1) == 1 && c != '\n') answer += c;
    }
    ::close(connection);
    return answer;
  }

  const TempFolder folder_;
  const std::string data_;
  const std::string runtime_;
  const ChannelPlace place_;
};

TEST_F(InstanceChannelTest, TheCopyWithWindowsIsShownAndTheRequestReachesIt) {
  InstanceServer server(place_);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  struct stat status {};
  ASSERT_EQ(::stat(place_.socket.c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0600u);  // this user's only
  for (const InstanceRequest request : {InstanceRequest::Front, InstanceRequest::Check}) {
    SCOPED_TRACE(static_cast<int>(request));
    auto asked = std::async(std::launch::async, [&] { return AskRunningInstance(place_, request); });
    const ServedRequest served = ServeOne(server);
    EXPECT_EQ(served.request, request);
    EXPECT_EQ(served.activationToken, "");
    const AskedInstance answer = asked.get();
    EXPECT_EQ(answer.answer, InstanceAnswer::Shown) << answer.problem;
  }
}

// Each answer the copy gives reaches the start that asked, as it was given.
TEST_F(InstanceChannelTest, EachAnswerReachesTheStartThatAsked) {
  InstanceServer server(place_);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  for (const InstanceAnswer given : {InstanceAnswer::Shown, InstanceAnswer::Asked, InstanceAnswer::Waiting,
                                     InstanceAnswer::Busy, InstanceAnswer::Importing}) {
    SCOPED_TRACE(AnswerWord(given));
    auto asked = std::async(std::launch::async, [&] {
      return AskRunningInstance(place_, InstanceRequest::Open, "", folder_.Path("new.csv"));
    });
    EXPECT_EQ(ServeOne(server, given).file, folder_.Path("new.csv"));
    EXPECT_EQ(asked.get().answer, given);
  }
}

// A second start passes on the activation token its desktop gave it; what is no token stays
// behind, and the request still comes to the front.
TEST_F(InstanceChannelTest, FrontCarriesTheActivationTokenOfTheStartThatAsked) {
  InstanceServer server(place_);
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
    auto answer = std::async(std::launch::async, [this, request = request, token = token] {
      return AskRunningInstance(place_, request, token);
    });
    const ServedRequest served = ServeOne(server);
    EXPECT_EQ(served.request, request);
    EXPECT_EQ(served.activationToken, arrives);
    EXPECT_EQ(answer.get().answer, InstanceAnswer::Shown);
  }
  // As another program might write them: a token of spaces is dropped.
  auto spaced = std::async(std::launch::async, [&] { return AskRaw("front a b\n"); });
  const ServedRequest served = ServeOne(server);
  EXPECT_EQ(served.request, InstanceRequest::Front);
  EXPECT_EQ(served.activationToken, "");
  EXPECT_EQ(spaced.get(), "shown");
}

// "Open With" on a file while a copy runs hands the file to that copy, by its absolute path
// (a name with blanks stays whole); a path that the copy would read against its own folder
// is no request, and neither is a line of another name: the copy takes none and answers nothing.
TEST_F(InstanceChannelTest, OpenHandsTheFileOverByItsAbsolutePath) {
  InstanceServer server(place_);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  const std::string here = std::filesystem::current_path().native();
  const struct {
    std::string file;
    std::string token;
    std::string arrives;
  } opened[] = {
      {folder_.Path("new draws.csv"), "kwin-3af1c0-17", folder_.Path("new draws.csv")},
      {"results/latest.csv", "", here + "/results/latest.csv"},
      {"/tmp/draws.csv", "-", "/tmp/draws.csv"},  // a token of "-" would read as none
  };
  for (const auto& [file, token, arrives] : opened) {
    SCOPED_TRACE(file);
    auto answer = std::async(std::launch::async, [this, file = file, token = token] {
      return AskRunningInstance(place_, InstanceRequest::Open, token, file);
    });
    const ServedRequest served = ServeOne(server, InstanceAnswer::Asked);
    EXPECT_EQ(served.request, InstanceRequest::Open);
    EXPECT_EQ(served.file, arrives);
    EXPECT_EQ(served.activationToken, token == "-" ? "" : token);
    EXPECT_EQ(answer.get().answer, InstanceAnswer::Asked);
  }
  const AskedInstance twoLines = AskRunningInstance(place_, InstanceRequest::Open, "", "/tmp/a\nb.csv");
  EXPECT_FALSE(twoLines.answer);
  EXPECT_EQ(twoLines.problem, "the name /tmp/a\nb.csv cannot be handed over");
  for (const std::string raw : {"open - draws.csv\n", "open /tmp/draws.csv\n", "open\n", "frontier\n"}) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(AskRaw(raw), "");
    EXPECT_TRUE(server.Take().empty());
  }
}

// An import's server, with the socket where the environment puts it.
TEST_F(InstanceChannelTest, AnImportAnswersImportingUntilItEnds) {
  const char* before = std::getenv("XDG_RUNTIME_DIR");
  const std::string kept = before != nullptr ? before : "";
  ::setenv("XDG_RUNTIME_DIR", runtime_.c_str(), 1);
  const ChannelPlace place = InstanceChannelPlace(data_, ChannelFoldersOfEnvironment(), false);
  EXPECT_EQ(place.socket, place_.socket);
  {
    const BusyInstance busy(data_);
    EXPECT_EQ(AskRunningInstance(place, InstanceRequest::Front).answer, InstanceAnswer::Importing);
    EXPECT_EQ(AskRunningInstance(place, InstanceRequest::Check).answer, InstanceAnswer::Importing);
  }
  const AskedInstance gone = AskRunningInstance(place, InstanceRequest::Front);
  EXPECT_FALSE(gone.answer);
  EXPECT_EQ(gone.problem, "cannot reach " + place.socket + ": No such file or directory");
  EXPECT_FALSE(std::filesystem::exists(place.socket));
  if (before != nullptr) {
    ::setenv("XDG_RUNTIME_DIR", kept.c_str(), 1);
  } else {
    ::unsetenv("XDG_RUNTIME_DIR");
  }
}

// A socket left by a copy that crashed is taken over; what is not a socket of this user's, or
// a socket that a program listens on, is no one's to remove.
TEST_F(InstanceChannelTest, ASocketLeftBehindIsTakenOverAndNothingElse) {
  // A socket no program listens on: made as one a crash leaves.
  const int left = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strcpy(address.sun_path, place_.socket.c_str());
  ASSERT_EQ(::bind(left, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(left);
  {
    InstanceServer server(place_);
    EXPECT_TRUE(server.Listening()) << server.Problem();
    const InstanceServer second(place_);
    EXPECT_FALSE(second.Listening());
    EXPECT_EQ(second.Problem(), place_.socket + " is in the way");
    // The first still answers there.
    auto asked = std::async(std::launch::async, [&] { return AskRunningInstance(place_, InstanceRequest::Check); });
    EXPECT_EQ(ServeOne(server).request, InstanceRequest::Check);
    EXPECT_EQ(asked.get().answer, InstanceAnswer::Shown);
  }
  testing::WriteBytes(place_.socket, {1, 2, 3});
  const InstanceServer blocked(place_);
  EXPECT_FALSE(blocked.Listening());
  EXPECT_EQ(blocked.Problem(), place_.socket + " is in the way");
  EXPECT_EQ(testing::ReadBytes(place_.socket), (std::vector<std::uint8_t>{1, 2, 3}));
}

// A runtime folder of a long name holds the socket too: it is reached through its folder.
TEST(InstanceChannel, ARuntimeFolderOfALongNameHoldsTheSocketToo) {
  const TempFolder folder;
  const std::string deep = folder.Path(std::string(120, 'f'));
  std::filesystem::create_directory(deep);
  std::filesystem::permissions(deep, std::filesystem::perms::owner_all);
  const ChannelPlace place = InstanceChannelPlace(folder.Path("draws.dat"), {deep, "/tmp", ::geteuid()}, false);
  ASSERT_EQ(place.problem, "");
  const InstanceServer server(place, InstanceAnswer::Importing);
  ASSERT_TRUE(server.Listening()) << server.Problem();
  EXPECT_EQ(AskRunningInstance(place, InstanceRequest::Front).answer, InstanceAnswer::Importing);
}

}  // namespace
}  // namespace tavimar::system
