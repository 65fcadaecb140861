// A display that cannot be opened is said so in a line of its own, with exit code 1, both for
// the windows and for a script.
#include <gtest/gtest.h>

#include <QProcess>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

TEST(Display, ThatCannotBeOpenedIsSaidSoAndEndsWithExitCodeOne) {
  const ProgramRun run;
  const QString display = UnusedDisplay();
  QProcessEnvironment environment = OffscreenEnvironment();
  environment.remove("QT_QPA_PLATFORM");
  environment.remove("XDG_SESSION_TYPE");
  environment.insert("DISPLAY", display);
  for (const QStringList& arguments : {QStringList{}, QStringList{"--script", "-"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(TAVIMAR5_PROGRAM, QStringList{"--data", run.DataFile()} + arguments);
    process.closeWriteChannel();
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), "tavimar5: cannot open the display " + display + "\n");
    EXPECT_TRUE(process.readAllStandardOutput().isEmpty());
  }
}

}  // namespace
}  // namespace tavimar::testing
