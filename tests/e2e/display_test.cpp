// A display that cannot be opened is said so in a line of its own, with exit code 1, both for
// the windows and for a script.
#include <gtest/gtest.h>

#include "e2e/script_run.h"

namespace tavimar::testing {
namespace {

TEST(Display, ThatCannotBeOpenedIsSaidSoAndEndsWithExitCodeOne) {
  const ProgramRun run;
  const QString display = UnusedDisplay();
  QProcessEnvironment environment = NoDisplayEnvironment();
  environment.remove("XDG_SESSION_TYPE");
  environment.insert("DISPLAY", display);
  for (const QStringList& arguments : {QStringList{}, QStringList{"--script", "-"}}) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const RunResult result = run.Run(QStringList{"--data", run.DataFile()} + arguments, {}, {environment});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "tavimar5: cannot open the display " + display + "\n");
    EXPECT_TRUE(result.out.isEmpty());
  }
}

}  // namespace
}  // namespace tavimar::testing
