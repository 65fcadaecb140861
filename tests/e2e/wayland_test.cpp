// The program's windows on a Wayland compositor of each test's own (weston, headless): what the
// program asks of the compositor (each screen and box transient for its owner), how weston
// stacks and shows them, a second start's activation token, and the end at a termination
// request. Skipped where weston or Qt's Wayland plugin is missing (failed in CI).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QMap>
#include <QRect>
#include <QRegularExpression>
#include <csignal>

#include "e2e/script_run.h"
#include "e2e/wayland_server.h"
#include "e2e/x_server.h"

namespace tavimar::testing {
namespace {

constexpr const char* kMainTitle = "Velmora 'Tavimar 5' Lottery Analyzer";
constexpr int kClientWidth = 638;  // the client area, under the menu bar
constexpr int kClientHeight = 440;

// The program on the compositor, driven by a script through a pipe, with `more` ("NAME=value")
// in its environment.
ProgramProcess OnWeston(const WaylandServer& weston, const ProgramRun& files, const QStringList& more = {}) {
  QProcessEnvironment environment = weston.Environment(OffscreenEnvironment());
  for (const QString& variable : more) environment.insert(variable.section('=', 0, 0), variable.section('=', 1));
  return files.Live({environment});
}

class Wayland : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString missing = MissingWaylandTools();
    if (!missing.isEmpty()) {
      if (ToolsRequired()) FAIL() << "needs " << missing.toStdString();
      GTEST_SKIP() << "needs " << missing.toStdString();
    }
    weston_ = std::make_unique<WaylandServer>();
    ASSERT_EQ(weston_->Problem().toStdString(), "");
  }

  std::unique_ptr<WaylandServer> weston_;
};

// The program's toplevels in a protocol log (WAYLAND_DEBUG=client), by title: each with the
// title of the one it was made transient for ("" for none).
QMap<QString, QString> TransientParents(const QString& log) {
  QMap<QString, QString> titles;   // xdg_toplevel@N -> title
  QMap<QString, QString> parents;  // xdg_toplevel@N -> xdg_toplevel@M
  const QRegularExpression title(R"re((xdg_toplevel@\d+)\.set_title\("(.*)"\))re");
  const QRegularExpression parent(R"((xdg_toplevel@\d+)\.set_parent\((xdg_toplevel@\d+|nil)\))");
  for (const QString& line : log.split('\n')) {
    if (const auto match = title.match(line); match.hasMatch()) titles[match.captured(1)] = match.captured(2);
    if (const auto match = parent.match(line); match.hasMatch()) parents[match.captured(1)] = match.captured(2);
  }
  QMap<QString, QString> result;
  for (auto toplevel = titles.cbegin(); toplevel != titles.cend(); ++toplevel) {
    result.insert(toplevel.value(), titles.value(parents.value(toplevel.key())));
  }
  return result;
}

struct View {
  QString title;
  QRect place;   // the whole surface, the frame that Qt draws included
  QRect opaque;  // what is opaque of it: the window without its frame
};

// The program's windows in weston's scene graph, from the top of the stack down.
QList<View> Views(const QString& sceneGraph) {
  QList<View> views;
  const QRegularExpression view(
      R"(top-level window '(.*)' of tavimar5.*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\n\s*\[opaque: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)\])");
  for (auto match = view.globalMatch(sceneGraph); match.hasNext();) {
    const auto found = match.next();
    const auto rect = [&found](int first) {
      return QRect(QPoint(found.captured(first).toInt(), found.captured(first + 1).toInt()),
                   QPoint(found.captured(first + 2).toInt() - 1, found.captured(first + 3).toInt() - 1));
    };
    views.push_back({found.captured(1), rect(2), rect(6)});
  }
  return views;
}

// The program's windows as weston stacks them, from the top down, once there are `count`.
QStringList Stacked(const WaylandServer& weston, qsizetype count) {
  QList<View> views;
  WaitFor([&] { return (views = Views(weston.SceneGraph())).size() == count; });
  QStringList titles;
  for (const View& view : views) {
    // Framed by Qt as every window is: a title bar above the window's own opaque contents.
    titles << (view.opaque.top() - view.place.top() >= 20 ? view.title : view.title + " (no frame)");
  }
  return titles;
}

TEST_F(Wayland, EveryScreenAndBoxIsTransientForItsOwnerAndStacksAboveItFramed) {
  {
    // The chart's calendar over the main window, the chart over the calendar, its help over it.
    const ProgramRun files;
    ProgramProcess run = OnWeston(*weston_, files, {"WAYLAND_DEBUG=client"});
    ASSERT_TRUE(run.Script("button 1004\nbutton 1020\nkey F1").startsWith("view=11 "));
    const QMap<QString, QString> parents = TransientParents(run.Err());
    EXPECT_EQ(parents.value(kMainTitle, "(none)"), "");
    EXPECT_EQ(parents.value("Frequency Chart - Select Date"), kMainTitle);
    EXPECT_EQ(parents.value("Frequency Chart"), "Frequency Chart - Select Date");
    EXPECT_EQ(parents.value("Frequency Chart Help"), "Frequency Chart");
    EXPECT_EQ(Stacked(*weston_, 4),
              (QStringList{"Frequency Chart Help", "Frequency Chart", "Frequency Chart - Select Date", kMainTitle}));
  }
  // The question over Enter New Data, once its numbers differ from the draw's.
  const ProgramRun files;
  ProgramProcess run = OnWeston(*weston_, files, {"WAYLAND_DEBUG=client"});
  ASSERT_TRUE(run.Script("button 1006\nbutton 1020\nclick 79 353\nclick 120 314\nkey Esc").startsWith("view=13 "));
  EXPECT_EQ(TransientParents(run.Err()).value("Enter New or Change Old Data - Select Date"), kMainTitle);
  // The screen and the question share a title: the question is made last, over the screen.
  const QStringList parented = run.Err().split('\n').filter(".set_parent(");
  ASSERT_EQ(parented.size(), 3) << parented.join('\n').toStdString();
  const QString screen = QRegularExpression(R"(set_parent\((xdg_toplevel@\d+)\))").match(parented[2]).captured(1);
  EXPECT_TRUE(parented[1].contains(screen + ".set_parent(")) << parented.join('\n').toStdString();
  EXPECT_EQ(Stacked(*weston_, 4), (QStringList{"Enter New Data", "Enter New Data",
                                               "Enter New or Change Old Data - Select Date", kMainTitle}));
}

// What weston shows of a screen, its frame aside, is the window as the program draws it (menu
// bar, drawing and buttons): pixel for pixel, at scale 1.
TEST_F(Wayland, AScreenIsShownPixelForPixel) {
  const ProgramRun files;
  ProgramProcess run = OnWeston(*weston_, files);
  ASSERT_TRUE(run.Script("button 1000\nwindow " + files.Path("window.png")).startsWith("view=1 "));
  const QImage drawn = QImage(files.Path("window.png")).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.width(), kClientWidth);
  ASSERT_GT(drawn.height(), kClientHeight);  // with the menu bar
  View screen;
  ASSERT_TRUE(WaitFor([&] {
    for (const View& view : Views(weston_->SceneGraph())) {
      if (view.title == "Frequency Analyzer") screen = view;
    }
    return !screen.title.isEmpty();
  }));
  EXPECT_EQ(screen.opaque.size(), drawn.size());
  // Once weston has shown what the program drew.
  QString problem;
  EXPECT_TRUE(WaitFor([&] {
    problem = weston_->Screenshot(files.Path("weston.png"));
    return problem.isEmpty() &&
           QImage(files.Path("weston.png")).copy(screen.opaque).convertToFormat(QImage::Format_RGB32) == drawn;
  })) << problem.toStdString();
}

TEST_F(Wayland, ASecondStartHandsTheFirstItsActivationToken) {
  const ProgramRun files;
  ProgramProcess first =
      OnWeston(*weston_, files, {"QT_LOGGING_RULES=tavimar5.instances.debug=true", "WAYLAND_DEBUG=client"});
  ASSERT_TRUE(first.Script("button 1009").startsWith("view=10 "));

  QProcessEnvironment environment = weston_->Environment(OffscreenEnvironment());
  environment.insert("XDG_ACTIVATION_TOKEN", "weston-test-7f3a");
  const RunResult second = files.Run({"--data", files.DataFile()}, {}, {environment});
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(second.err.toStdString(),
            "tavimar5: already running on " + files.DataFile().toStdString() + "; brought it to the front\n");
  EXPECT_TRUE(WaitFor([&] {
    first.Script("");
    return first.Err().contains("asked to come to the front, with the activation token weston-test-7f3a");
  })) << first.Err().right(2000).toStdString();
  // weston has no activation protocol: the plugin has nothing to hand the token to.
  EXPECT_FALSE(first.Err().contains("xdg_activation_v1@"));
}

TEST_F(Wayland, ATerminationRequestEndsTheProgramWithAScreenOrABoxUp) {
  for (const bool box : {false, true}) {
    SCOPED_TRACE(box ? "a start-up box" : "a screen");
    const ProgramRun files;
    // No lock can be made for the box: it says so before the main window.
    if (box) {
      ASSERT_TRUE(QDir().mkdir(files.DataFile() + ".lock"));
    }
    ProgramProcess program(
        QStringList{"--data", files.DataFile()} + (box ? QStringList{} : QStringList{"--script", "-"}),
        {weston_->Environment(OffscreenEnvironment())});
    if (box) {
      ASSERT_TRUE(WaitFor([&] {
        for (const View& view : Views(weston_->SceneGraph())) {
          if (view.title == kMainTitle && view.opaque.height() < kClientHeight) return true;
        }
        return false;
      })) << program.Status();
    } else {
      program.Write("button 1009\n");
      ASSERT_TRUE(program.Answers());
    }
    program.Signal(SIGTERM);
    EXPECT_EQ(program.WaitForEnd().exitCode, 0);
  }
}

}  // namespace
}  // namespace tavimar::testing
