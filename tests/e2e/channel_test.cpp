// The instance channel with the real program: copies that start while one runs, slow or idle
// connections, and files handed over ("Open With") while the running copy is busy or not.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/built_in_history.h"
#include "data/csv/draw_csv.h"
#include "e2e/script_run.h"
#include "e2e/slow_import.h"
#include "support/history_blocks.h"

namespace tavimar::testing {
namespace {

// What the test waits at most for the running copy to answer a script line while other
// connections are slow: it answers in milliseconds, and the old channel held it 3 s and more.
constexpr qint64 kPromptMilliseconds = 2000;

// A connection made by hand to a running copy's socket, which sends what it is told to.
class RawClient {
 public:
  explicit RawClient(const QString& socket) : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(socket).constData(), sizeof address.sun_path - 1);
    connected_ = ::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;

  bool Connected() const { return connected_; }
  bool Send(const std::string& bytes) const {
    return ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  // What the other end sent until it closed the connection, or "(open)" when it did not close it
  // within `milliseconds`.
  std::string HeardWithin(int milliseconds) const {
    const timeval wait{milliseconds / 1000, (milliseconds % 1000) * 1000};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::string heard;
    char c = 0;
    for (ssize_t count = 0; (count = ::recv(fd_, &c, 1, 0)) != 0; heard += c) {
      if (count < 0) return heard + "(open)";
    }
    return heard;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// A copy that writes a request a byte at a time, `pause` apart, and never ends its line; it starts
// again whenever its connection is closed, until it is told to stop.
class SlowClient {
 public:
  SlowClient(const QString& socket, std::chrono::milliseconds pause)
      : thread_([this, socket, pause] {
          const std::string request = "front";
          while (!stop_) {
            const RawClient client(socket);
            for (std::size_t i = 0; client.Connected() && !stop_; i = (i + 1) % request.size()) {
              if (!client.Send(request.substr(i, 1))) break;
              ++sent_;
              Pause(pause);
            }
            Pause(kTick);
          }
        }) {}
  ~SlowClient() {
    stop_ = true;
    thread_.join();
  }
  SlowClient(const SlowClient&) = delete;
  SlowClient& operator=(const SlowClient&) = delete;

  int Sent() const { return sent_; }

 private:
  static constexpr std::chrono::milliseconds kTick{10};
  void Pause(std::chrono::milliseconds pause) const {
    for (auto waited = std::chrono::milliseconds(0); waited < pause && !stop_; waited += kTick) {
      std::this_thread::sleep_for(kTick);
    }
  }

  std::atomic<bool> stop_ = false;
  std::atomic<int> sent_ = 0;
  std::thread thread_;
};

QString CsvOf(int drawCount) { return QString::fromStdString(data::FormatDrawCsv(Decoded(SyntheticBlock(drawCount)))); }

// The milliseconds the copy took to answer a state line; -1 when it did not.
qint64 StateTime(ProgramProcess& copy) {
  QElapsedTimer timer;
  timer.start();
  return copy.Answers() ? timer.elapsed() : -1;
}

// Runs a second start beside the copy.
RunResult StartBeside(const ProgramRun& run, const QStringList& more) {
  return run.Run(QStringList{"--data", run.DataFile()} + more);
}

QString RunningOn(const ProgramRun& run) { return "tavimar5: already running on " + run.DataFile(); }

TEST(Channel, SlowAndIdleConnectionsHoldUpNeitherTheWindowsNorTheNextStart) {
  const ProgramRun run;
  ProgramProcess copy = run.Live();
  ASSERT_TRUE(copy.Answers());
  const QString socket = InstanceSocketOf(run.DataFile());
  std::vector<std::unique_ptr<RawClient>> idle;
  for (int i = 0; i < 10; ++i) {
    idle.push_back(std::make_unique<RawClient>(socket));
    ASSERT_TRUE(idle.back()->Connected());
  }
  const SlowClient slow(socket, std::chrono::milliseconds(2500));
  for (int i = 0; i < 5; ++i) {
    const qint64 took = StateTime(copy);
    EXPECT_GE(took, 0);
    EXPECT_LT(took, kPromptMilliseconds) << "a state line waited on the connections";
  }
  // Four are served at once, each closed once its second is up; the rest are told at once that the
  // copy is busy. The old channel read them one after another, three seconds each.
  for (std::size_t i = 0; i < idle.size(); ++i) {
    EXPECT_EQ(idle[i]->HeardWithin(5000), i < 4 ? "" : "busy\n") << i;
  }
  const RunResult second = StartBeside(run, {});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.err, RunningOn(run) + "; brought it to the front\n");
  EXPECT_GT(slow.Sent(), 0);
  const RunResult ended = copy.Finish("state\n");
  EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
}

// An import with a copy that asks slowly connected ends as soon as its work is done: the slow
// copy is no reason to stay (an import held the file and its lock 20 s for one).
TEST(Channel, AnImportEndsAtOnceWithASlowConnection) {
  const ProgramRun run;
  WriteFile(run.Path("draws.csv"), CsvOf(1000).toUtf8());
  ProgramProcess import = ImportOnASlowDisk(run, run.Path("draws.csv"));
  const QString socket = ListeningSocket(run, import);
  ASSERT_FALSE(socket.isEmpty()) << import.Status();
  // Byte by byte, a quarter of a second apart: a whole request would take 1.5 s.
  const SlowClient slow(socket, std::chrono::milliseconds(250));
  QElapsedTimer timer;
  timer.start();
  // Its saves sync a few times, three seconds each.
  const RunResult imported = import.WaitForEnd();
  EXPECT_LT(timer.elapsed(), 20000);
  EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.out, "imported 1 000 draws (128 more than before)\n");
  EXPECT_GT(slow.Sent(), 0);
}

// A pipe handed over is refused at once, as a dropped one is, whether a program writes into it
// or none: the copy tells why, and its windows never wait on it.
TEST(Channel, AHandedPipeIsRefusedAtOnceAndTheWindowsGoOn) {
  for (const bool writing : {false, true}) {
    SCOPED_TRACE(writing ? "a program writes into it slowly" : "nobody writes into it");
    const ProgramRun run;
    const QString pipe = run.Path("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    std::atomic<bool> stop = false;
    std::thread writer;
    if (writing) {
      writer = std::thread([&] {
        QFile into(pipe);
        if (!into.open(QIODevice::ReadWrite)) return;  // open at once, with or without a reader
        for (int line = 0; !stop; ++line) {
          into.write(line == 0 ? "draw,n1,n2,n3,n4,n5\n" : "1,2,3,4,5,6\n");
          into.flush();
          QThread::msleep(500);
        }
      });
    }
    ProgramProcess copy = run.Live();
    ASSERT_TRUE(copy.Answers());
    const RunResult second = StartBeside(run, {pipe});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.err, RunningOn(run) + "; handed " + pipe + " to it, which asks about it now\n");
    const qint64 took = StateTime(copy);
    EXPECT_GE(took, 0);
    EXPECT_LT(took, kPromptMilliseconds) << "the copy read the pipe on its windows' thread";
    const RunResult ended = copy.Finish("dialog\nok\nstate\n");
    stop = true;
    if (writer.joinable()) writer.join();
    EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
    EXPECT_TRUE(ended.Lines().contains("text \"Nothing imported: " + pipe + " is not a regular file.\""))
        << ended.out.toStdString();
  }
}

// A file handed over while a screen is open is kept: the copy says so at once over the screen,
// and asks about it as soon as the screen is closed; the start that handed it says which.
TEST(Channel, AFileHandedWhileAScreenIsOpenIsAskedAboutOnceItCloses) {
  const ProgramRun run;
  WriteFile(run.Path("new draws.csv"), CsvOf(1204).toUtf8());
  ProgramProcess copy = run.Live();
  copy.Write("button 1000\n");
  ASSERT_TRUE(copy.Answers());
  const RunResult second = StartBeside(run, {run.Path("new draws.csv")});
  EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
  EXPECT_EQ(second.err, RunningOn(run) + "; handed " + run.Path("new draws.csv") +
                            " to it, which asks about it when the screen or dialog open over its main window is "
                            "closed\n");
  const RunResult ended = copy.Finish("dialog\nok\nstate\nkey Escape\ndialog\nok\nstate\n");
  EXPECT_EQ(ended.exitCode, 0) << ended.err.toStdString();
  const QStringList expected = {
      R"(caption "Frequency Analyzer")",
      R"(text "A copy of the program that started handed over new draws.csv: it is asked about as soon as the main window is free of screens and dialogs.")",
  };
  const QStringList lines = ended.Lines();
  ASSERT_EQ(lines.size(), 6) << ended.out.toStdString();
  EXPECT_EQ(lines.mid(0, 2), expected);
  EXPECT_TRUE(lines[2].startsWith("view=1 ")) << lines[2].toStdString();  // the screen is still up
  EXPECT_EQ(
      lines[4].toStdString(),
      R"(text "Replace the 872 draws with the 1 204 draws of new draws.csv? The current history is kept as draws.dat.bak.")");
  EXPECT_TRUE(lines[5].startsWith("view=0 ") && lines[5].contains(" count=1204 ")) << lines[5].toStdString();
}

// Three hundred starts that hand a file at once meet one question: one is asked about now, one
// waits for it, and the rest are refused with exit code 2; the copy shows one box at a time.
TEST(Channel, ManyFilesHandedAtOnceGiveOneQuestionAtATime) {
  const ProgramRun run;
  WriteFile(run.Path("new.csv"), CsvOf(1204).toUtf8());
  ProgramProcess copy = run.Live();
  ASSERT_TRUE(copy.Answers());
  const RunResult started =
      RunToEnd({"-c", "for i in $(seq 300); do (\"$0\" --data \"$1\" new.csv 2>err.$i; echo $? >code.$i) & done; wait",
                TAVIMAR5_PROGRAM, run.DataFile()},
               {}, {.program = "/bin/sh", .folder = run.Path("")});
  ASSERT_EQ(started.exitCode, 0) << started.err.toStdString();
  int asked = 0;
  int waiting = 0;
  int refused = 0;
  const QString handed = RunningOn(run) + "; handed new.csv to it, which asks about it ";
  for (int i = 1; i <= 300; ++i) {
    const QString err = QString::fromUtf8(ReadFile(run.Path(QString("err.%1").arg(i))));
    const QString code = QString::fromUtf8(ReadFile(run.Path(QString("code.%1").arg(i)))).trimmed();
    if (err == handed + "now\n" && code == "0") {
      ++asked;
    } else if (err == handed + "when the screen or dialog open over its main window is closed\n" && code == "0") {
      ++waiting;
    } else if (err == RunningOn(run) +
                          ", which takes no file now (it asks about one and keeps another, or many copies ask at "
                          "once): new.csv was not handed over\n" &&
               code == "2") {
      ++refused;
    } else {
      ADD_FAILURE() << "start " << i << " ended with " << code.toStdString() << ": " << err.toStdString();
    }
  }
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(waiting, 1);
  EXPECT_EQ(refused, 298);
  // Beside the question, that a file waits (the two in either order); then the file that waited
  // (the same draws by now); then no box.
  const RunResult ended = copy.Finish("dialog\nok\ndialog\nok\ndialog\nok\ndialog\n");
  EXPECT_EQ(ended.exitCode, 2);
  EXPECT_EQ(ended.err.toStdString(), "<stdin>:8: dialog: no dialog is open\n") << ended.out.toStdString();
  const QStringList lines = ended.Lines();
  ASSERT_EQ(lines.size(), 6) << ended.out.toStdString();
  const QString waits =
      R"(text "A copy of the program that started handed over new.csv: it is asked about as soon as the main window is free of screens and dialogs.")";
  const QString question = lines[1] == waits ? lines[3] : lines[1];
  EXPECT_TRUE(lines[1] == waits || lines[3] == waits) << ended.out.toStdString();
  EXPECT_TRUE(question.startsWith("text \"Replace the 872 draws with the 1 204 draws of new.csv?"))
      << ended.out.toStdString();
  EXPECT_EQ(lines[5].toStdString(),
            R"(text "Nothing imported: the 1 204 draws of new.csv are the history in use already.")");
}

// Where the channel's socket cannot be, the first copy says so, as it says its other start-up
// problems (here on standard error, under --script); a data file of a long name has one.
TEST(Channel, TheFirstCopySaysWhenItHasNoChannel) {
  const ProgramRun run;
  const QString noChannel = "tavimar5: copies of the program that start on " + run.DataFile() +
                            " cannot reach this one (%1): they can neither bring it to the front nor hand it a file\n";
  // A file in the socket's place.
  const QString socket = InstanceSocketOf(run.DataFile());
  WriteFile(socket, "mine");
  const RunResult blocked = run.Script("state\n");
  EXPECT_EQ(blocked.exitCode, 0);
  EXPECT_EQ(blocked.err, noChannel.arg(socket + " is in the way"));
  EXPECT_EQ(ReadFile(socket), "mine");
  QFile::remove(socket);

  // No runtime folder: a folder of the program's own under the temporary folder, which others
  // must not be able to enter.
  QProcessEnvironment noRuntime = OffscreenEnvironment();
  noRuntime.remove("XDG_RUNTIME_DIR");
  noRuntime.insert("TMPDIR", run.Path("tmp"));
  const QString own = run.Path("tmp/tavimar5-" + QString::number(::geteuid()));
  ASSERT_TRUE(QDir().mkpath(own));
  ::chmod(QFile::encodeName(own).constData(), 0755);
  const RunResult wide = run.Script("state\n", {noRuntime});
  EXPECT_EQ(wide.exitCode, 0);
  EXPECT_EQ(wide.err, noChannel.arg("others may enter the folder " + own));
  ::chmod(QFile::encodeName(own).constData(), 0700);
  ProgramProcess first = run.Live({noRuntime});
  ASSERT_TRUE(first.Answers());
  const RunResult second = run.Run({"--data", run.DataFile()}, {}, {noRuntime});
  EXPECT_EQ(second.err, RunningOn(run) + "; brought it to the front\n");
  const RunResult firstEnded = first.Finish("state\n");
  EXPECT_EQ(firstEnded.err, "");

  // A data file whose name is longer than a socket's address can hold.
  const QString longName = run.Path(QString(150, 'd') + ".dat");
  ProgramProcess longCopy({"--data", longName, "--script", "-"});
  ASSERT_TRUE(longCopy.Answers());
  const RunResult longSecond = run.Run({"--data", longName});
  EXPECT_EQ(longSecond.exitCode, 0);
  EXPECT_EQ(longSecond.err, "tavimar5: already running on " + longName + "; brought it to the front\n");
  const RunResult longEnded = longCopy.Finish("state\n");
  EXPECT_EQ(longEnded.err, "");
}

}  // namespace
}  // namespace tavimar::testing
