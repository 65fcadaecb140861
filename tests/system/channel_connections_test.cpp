// The instance channel's connections, stepped as an event loop steps them, on a clock of the
// test's own: no step ever waits for a copy that writes slowly or not at all.
#include "system/channel/channel_connections.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "system/channel/channel_socket.h"

namespace tavimar::system {
namespace {

using Clock = ChannelConnections::Clock;
using namespace std::chrono_literals;

// A copy that asks, written by hand: it connects at once and sends what the test says.
class Client {
 public:
  explicit Client(const std::string& path) : socket_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, path.c_str());
    EXPECT_EQ(::connect(socket_.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }
  void Send(const std::string& bytes) const {
    EXPECT_EQ(::send(socket_.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  // What the server sent until it closed the connection, or "(open)" while it holds it.
  std::string Heard() const {
    std::string heard;
    char c = 0;
    for (;;) {
      pollfd wait{socket_.Get(), POLLIN, 0};
      if (::poll(&wait, 1, 0) != 1) return heard + "(open)";
      if (::recv(socket_.Get(), &c, 1, 0) != 1) return heard;
      heard += c;
    }
  }

 private:
  data::FileDescriptor socket_;
};

class ChannelConnectionsTest : public ::testing::Test {
 protected:
  ChannelConnectionsTest() : path_(folder_.Path("s.socket")), connections_(ListenAt(path_).socket) {}

  // One turn of the loop at `at`: the requests that came whole.
  std::vector<ChannelConnections::Taken> Step(Clock::duration at) { return connections_.Step(start_ + at); }

  const testing::TempFolder folder_;
  const std::string path_;
  ChannelConnections connections_;
  const Clock::time_point start_ = Clock::now();
};

// A copy that writes a byte now and then and ten that write nothing take four places: the rest
// are told "busy" at once, and what the slow one wrote stays with it until its line is whole.
TEST_F(ChannelConnectionsTest, SlowAndIdleCopiesHoldUpNoStep) {
  const Client slow(path_);
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<Client>(path_));
  slow.Send("fr");
  EXPECT_TRUE(Step(0ms).empty());
  EXPECT_EQ(connections_.Served(), ChannelConnections::kServedAtOnce);
  EXPECT_EQ(slow.Heard(), "(open)");
  for (std::size_t i = 0; i < idle.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(idle[i]->Heard(), i < ChannelConnections::kServedAtOnce - 1 ? "(open)" : "busy\n");
  }
  slow.Send("o");
  EXPECT_TRUE(Step(400ms).empty());
  slow.Send("nt tok\n");
  const auto taken = Step(800ms);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].request.request, InstanceRequest::Front);
  EXPECT_EQ(taken[0].request.activationToken, "tok");
  connections_.Answer(taken[0].ticket, InstanceAnswer::Shown);
  EXPECT_EQ(slow.Heard(), "shown\n");
  // Its place is free for the next.
  const Client next(path_);
  next.Send("check\n");
  ASSERT_EQ(Step(900ms).size(), 1u);
}

// A request has one deadline: a connection whose line has not come whole a second after it came
// is closed without a word, and its place goes to the next.
TEST_F(ChannelConnectionsTest, ARequestThatTakesLongerThanASecondIsDropped) {
  const Client slow(path_);
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 3; ++i) idle.push_back(std::make_unique<Client>(path_));
  EXPECT_TRUE(Step(0ms).empty());
  slow.Send("chec");
  EXPECT_TRUE(Step(999ms).empty());
  EXPECT_EQ(slow.Heard(), "(open)");
  const Client waiting(path_);
  EXPECT_TRUE(Step(1s).empty());
  EXPECT_EQ(slow.Heard(), "");
  for (const auto& client : idle) EXPECT_EQ(client->Heard(), "");
  EXPECT_EQ(waiting.Heard(), "(open)");  // taken once the places were free
  waiting.Send("check\n");
  const auto taken = Step(1100ms);
  ASSERT_EQ(taken.size(), 1u);
  connections_.Answer(taken[0].ticket, InstanceAnswer::Shown);
  EXPECT_EQ(waiting.Heard(), "shown\n");
}

// A request is answered when its answer comes, within its own time: one whose answer does not
// come in that time is closed, and a late answer goes nowhere.
TEST_F(ChannelConnectionsTest, AnAnswerIsWaitedForItsOwnTime) {
  const Client asking(path_);
  asking.Send("open - /tmp/draws.csv\n");
  const auto taken = Step(0ms);
  ASSERT_EQ(taken.size(), 1u);
  EXPECT_EQ(taken[0].request.file, "/tmp/draws.csv");
  EXPECT_TRUE(Step(ChannelConnections::kAnswerTime - 1ms).empty());
  EXPECT_EQ(asking.Heard(), "(open)");
  EXPECT_TRUE(Step(ChannelConnections::kAnswerTime).empty());
  EXPECT_EQ(asking.Heard(), "");
  connections_.Answer(taken[0].ticket, InstanceAnswer::Asked);
  EXPECT_EQ(connections_.Served(), 0u);
}

// What asks nothing is closed without an answer: a line of another name, a line longer than any
// request, a connection closed before its line ended.
TEST_F(ChannelConnectionsTest, WhatAsksNothingIsClosedWithoutAnAnswer) {
  const Client other(path_);
  other.Send("frontier\n");
  const Client endless(path_);
  endless.Send(std::string(LongestLine() + 1, 'x'));
  {
    const Client gone(path_);
    gone.Send("fro");
  }
  EXPECT_TRUE(Step(0ms).empty());
  EXPECT_EQ(other.Heard(), "");
  EXPECT_EQ(endless.Heard(), "");
  EXPECT_EQ(connections_.Served(), 0u);
}

}  // namespace
}  // namespace tavimar::system
