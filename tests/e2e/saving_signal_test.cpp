// SIGTERM ends the program at once while a saving script command waits on a pipe: one that no
// program has opened for reading (the writer gives a reader a while to come), or one whose
// reader never reads (the writer waits for room in it), whichever part of the program writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <csignal>
#include <optional>
#include <ostream>

#include "data/files/file_descriptor.h"
#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

// From the signal to the end of the program, which takes some tens of milliseconds: a bound that
// a loaded machine keeps, twice as long in a sanitizer build.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kEndsWithinMilliseconds = 1000;
#else
constexpr qint64 kEndsWithinMilliseconds = 500;
#endif

struct SavingCommand {
  const char* name;
  const char* lines;  // FILE stands for the pipe
};

const SavingCommand kSavingCommands[] = {
    {"shot", "shot FILE"},     {"picture", "picture FILE"},
    {"window", "window FILE"}, {"clipboard", "copy\nclipboard FILE"},
    {"export", "export FILE"}, {"print", "print FILE"},
};

enum class Reader { None, NeverReads };

void PrintTo(const SavingCommand& command, std::ostream* out) { *out << command.name; }
void PrintTo(Reader reader, std::ostream* out) {
  *out << (reader == Reader::None ? "no reader" : "a reader that never reads");
}

// Whether the pipe held by `reader` is full: the program has filled it and waits for room.
bool FillsUp(int reader, int room) {
  const QDeadlineTimer deadline(30000);
  int waiting = 0;
  while (::ioctl(reader, FIONREAD, &waiting) == 0 && waiting < room && !deadline.hasExpired()) QThread::msleep(20);
  return waiting >= room;
}

class SigtermWhileSaving : public ::testing::TestWithParam<std::tuple<SavingCommand, Reader>> {};

TEST_P(SigtermWhileSaving, EndsTheProgramAtOnce) {
  const auto& [command, reader] = GetParam();
  const ProgramRun run;
  const QString pipe = run.Path("pipe");
  ASSERT_EQ(::mkfifo(pipe.toLocal8Bit().constData(), 0600), 0);
  // A reader that holds the pipe open and never reads, on a pipe of one page: every picture, page
  // and list is longer, so the writer fills it and waits.
  std::optional<data::FileDescriptor> held;
  int room = 0;
  if (reader == Reader::NeverReads) {
    held.emplace(::open(pipe.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    ASSERT_TRUE(held->Valid());
    room = ::fcntl(held->Get(), F_SETPIPE_SZ, 4096);
    ASSERT_GT(room, 0);
  }
  // A wait for a reader that lasts until the signal comes, however slow the machine.
  ProgramProcess program = run.Live({WithOtherEndWait(OffscreenEnvironment(), kLongOtherEndSeconds)});
  ASSERT_TRUE(program.Answers());
  program.Write(QString(command.lines).replace("FILE", pipe).toUtf8() + "\n");
  if (held) {
    ASSERT_TRUE(FillsUp(held->Get(), room)) << "the pipe was not filled; " << program.Status();
  } else {
    QThread::msleep(300);  // in which it comes to wait for a reader
  }
  ASSERT_TRUE(program.Running()) << "the program did not wait: " << program.Status();

  QElapsedTimer sinceSignal;
  sinceSignal.start();
  program.Signal(SIGTERM);
  ASSERT_TRUE(program.EndsWithin(kProgramMilliseconds)) << program.Status();
  const qint64 took = sinceSignal.elapsed();
  RecordProperty("milliseconds", static_cast<int>(took));
  EXPECT_LE(took, kEndsWithinMilliseconds);
  const RunResult ended = program.WaitForEnd();
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.err + ended.out, "");
}

std::string CaseName(const ::testing::TestParamInfo<SigtermWhileSaving::ParamType>& test) {
  const auto& [command, reader] = test.param;
  return std::string(command.name) + (reader == Reader::None ? "ToAPipeWithNoReader" : "ToAPipeWhoseReaderNeverReads");
}

INSTANTIATE_TEST_SUITE_P(EverySavingCommand, SigtermWhileSaving,
                         ::testing::Combine(::testing::ValuesIn(kSavingCommands),
                                            ::testing::Values(Reader::None, Reader::NeverReads)),
                         CaseName);

}  // namespace
}  // namespace tavimar::testing
