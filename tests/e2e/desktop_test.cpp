// The program's windows on a real X server (Xvfb), with a window manager (openbox) and without
// one, at scale 1 and 2: where they lie, how they stack, how they minimise, where the focus
// stays and goes, what the keyboard does, and what a close asks. Each test has servers of its
// own, so the tests run side by side. Skipped where Xvfb, openbox, xdotool or the x11-utils are
// missing (failed in CI, where they are to be there).
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMargins>
#include <QRect>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "e2e/script_run.h"
#include "e2e/x_server.h"

namespace tavimar::testing {
namespace {

constexpr const char* kMainTitle = "Lottery Analyzer";  // how the main window's title ends
constexpr int kClientHeight = 440;                      // below the menu bar

// The pattern of xdotool's search for windows whose title ends in `title`: of the program's
// titles, only the one meant.
QString TitleEnding(QString title) {
  title.replace(QRegularExpression(R"(([.\[\](){}*+?|^$\\]))"), R"(\\\1)");
  return title + "$";
}

struct Placement {
  QRect client;    // the window's own area, menu bar included, in device pixels
  QMargins frame;  // what the window manager adds around it
  QString owner;   // the window it is transient for
  QRect Frame() const { return client.marginsAdded(frame); }
};

// The program on that display, driven by a script through a pipe.
class DesktopRun {
 public:
  DesktopRun(const XServer& display, int scale) : DesktopRun(display, QString::number(scale)) {}
  // At the factor that QT_SCALE_FACTOR is set to, as the user may set it.
  DesktopRun(const XServer& display, const QString& scaleFactor)
      : display_(display), process_(files_.Live({AtScaleFactor(display, scaleFactor)})) {}

  // Whether the program ends with exit code 0.
  bool EndsWell() { return process_.WaitForEnd().exitCode == 0; }
  const ProgramRun& Files() const { return files_; }

  // Performs the lines and waits until the program has.
  void Script(const QString& lines) { lastState_ = process_.Script(lines); }
  // Whether the state comes to hold `part` ("view=5 ", " selected=9 "), once what the window
  // manager and the keyboard did has reached the program.
  bool StateShows(const QString& part) {
    return WaitFor([&] {
      Script("");
      return lastState_.contains(part);
    });
  }
  const QString& LastState() const { return lastState_; }

  // The window whose title ends so, once the window manager (if any) has framed it; empty, and a
  // failure that says what the server holds, when it does not come.
  QString Window(const QString& title) {
    QString id;
    const bool shown = WaitFor([&] {
      id = display_.Tool("xdotool", {"search", "--onlyvisible", "--name", TitleEnding(title)}).section('\n', 0, 0);
      return !id.isEmpty() && (!display_.Managed() || !Place(id).frame.isNull());
    });
    if (!shown) {
      ADD_FAILURE() << "no window " << title.toStdString() << (id.isEmpty() ? " shown" : " framed") << " on "
                    << display_.Name().toStdString() << "; " << process_.Status() << "; and the server holds:\n"
                    << display_.Windows().toStdString();
      return {};
    }
    return id;
  }

  Placement Place(const QString& id) const {
    Placement place;
    const QString info = display_.Tool("xwininfo", {"-id", id});
    const auto number = [&info](const char* label) {
      return QRegularExpression(QString(label) + ": +(-?\\d+)").match(info).captured(1).toInt();
    };
    place.client =
        QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height"));
    const auto extents = QRegularExpression("= (\\d+), (\\d+), (\\d+), (\\d+)")
                             .match(display_.Tool("xprop", {"-id", id, "_NET_FRAME_EXTENTS"}));
    if (extents.hasMatch()) {
      place.frame = QMargins(extents.captured(1).toInt(), extents.captured(3).toInt(), extents.captured(2).toInt(),
                             extents.captured(4).toInt());
    }
    place.owner = QRegularExpression("# (0x[0-9a-f]+)")
                      .match(display_.Tool("xprop", {"-id", id, "WM_TRANSIENT_FOR"}))
                      .captured(1);
    return place;
  }

 private:
  static QProcessEnvironment AtScaleFactor(const XServer& display, const QString& scaleFactor) {
    QProcessEnvironment environment = display.Environment(OffscreenEnvironment());
    environment.insert("QT_SCALE_FACTOR", scaleFactor);
    return environment;
  }

  const XServer& display_;
  const ProgramRun files_;
  ProgramProcess process_;
  QString lastState_;
};

QString Hex(const QString& id) { return "0x" + QString::number(id.toULongLong(), 16); }

// The window with the keyboard focus.
QString Focus(const XServer& display) { return Hex(display.Tool("xdotool", {"getwindowfocus"}).trimmed()); }

class Desktop : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString missing = MissingTools({"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"});
    if (!missing.isEmpty()) {
      if (ToolsRequired()) FAIL() << "needs " << missing.toStdString();
      GTEST_SKIP() << "needs " << missing.toStdString();
    }
    managed_ = std::make_unique<XServer>(true);
    ASSERT_EQ(managed_->Problem().toStdString(), "");
  }

  std::unique_ptr<XServer> managed_;
};

TEST_F(Desktop, ScreensLieExactlyOverTheirOwnersWhereverTheOwnerWasMoved) {
  const XServer bare(false);
  ASSERT_EQ(bare.Problem().toStdString(), "");
  for (const bool windowManager : {true, false}) {
    for (const int scale : {1, 2}) {
      SCOPED_TRACE(QString("window manager %1, scale %2").arg(windowManager).arg(scale).toStdString());
      const XServer& display = windowManager ? *managed_ : bare;
      DesktopRun run(display, scale);
      run.Script("");
      const QString main = run.Window(kMainTitle);
      ASSERT_FALSE(main.isEmpty());
      const Placement home = run.Place(main);
      EXPECT_EQ(home.Frame().topLeft(), QPoint(0, 0));  // fully on the screen
      EXPECT_GT(home.client.height(), kClientHeight * scale);

      // A screen over the main window, a second-level one over the screen.
      run.Script("button 1004\nbutton 1020");
      const QString calendar = run.Window("Frequency Chart - Select Date");
      const QString chart = run.Window("Frequency Chart");
      ASSERT_FALSE(calendar.isEmpty());
      ASSERT_FALSE(chart.isEmpty());
      for (const auto& [window, owner] : {std::pair{calendar, main}, std::pair{chart, calendar}}) {
        const Placement place = run.Place(window);
        EXPECT_EQ(place.client, home.client);
        EXPECT_EQ(place.frame, home.frame);
        EXPECT_EQ(place.owner, Hex(owner));
      }

      // Moved by the user (to whole positions at the scale), the main window takes the next
      // screen there.
      run.Script("button 1017\nbutton 1013");
      display.Tool("xdotool", {"windowmove", "--sync", main, QString::number(60 * scale), QString::number(40 * scale)});
      ASSERT_TRUE(WaitFor([&] { return run.Place(main).client != home.client; }));
      const Placement moved = run.Place(main);
      run.Script("button 1000");
      const QString screen = run.Window("Frequency Analyzer");
      ASSERT_FALSE(screen.isEmpty());
      EXPECT_EQ(run.Place(screen).client, moved.client);
      EXPECT_EQ(run.Place(screen).frame, moved.frame);
    }
  }
}

// Windows of the managed display from the bottom of the stack to its top.
QStringList Stacking(const XServer& display) {
  const QString list = display.Tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}).section("# ", 1).trimmed();
  return list.split(", ", Qt::SkipEmptyParts);
}

QString WindowState(const XServer& display, const QString& id) {
  return QRegularExpression("window state: (\\w+)").match(display.Tool("xprop", {"-id", id, "WM_STATE"})).captured(1);
}

TEST_F(Desktop, AScreenStaysAboveItsOwnerAndIsMinimisedWithIt) {
  DesktopRun run(*managed_, 1);
  run.Script("button 1009");
  const QString screen = run.Window("Random Numbers Generator");
  const QString main = run.Window(kMainTitle);
  ASSERT_FALSE(screen.isEmpty());
  ASSERT_FALSE(main.isEmpty());

  // The window manager gives the focus to the screen, which is modal to the main window.
  managed_->Tool("xdotool", {"windowactivate", main});
  EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(screen); }));
  managed_->Tool("xdotool", {"windowraise", main});
  const QStringList stack = Stacking(*managed_);
  EXPECT_GT(stack.indexOf(Hex(screen)), stack.indexOf(Hex(main))) << stack.join(' ').toStdString();

  managed_->Tool("xdotool", {"windowminimize", main});
  EXPECT_TRUE(WaitFor([&] { return WindowState(*managed_, screen) == "Iconic"; }));
  EXPECT_EQ(WindowState(*managed_, main), "Iconic");
}

TEST_F(Desktop, AHelpDialogSitsInItsOwnersClientAreaAndKeepsTheFocus) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    DesktopRun run(*managed_, scale);
    run.Script("button 1000");
    const QString screen = run.Window("Frequency Analyzer");
    ASSERT_FALSE(screen.isEmpty());
    run.Script("menu 109");
    const QString dialog = run.Window("Frequency Analyses Help");
    ASSERT_FALSE(dialog.isEmpty());
    ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(dialog); }));
    const Placement owner = run.Place(screen);
    const Placement help = run.Place(dialog);
    EXPECT_EQ(help.owner, Hex(screen));
    // Its frame starts where the dialog's own coordinates put it, from the top left of the
    // client area below the menu bar: (79, 14) dialog units of its font, about 138 by 23 pixels.
    const QPoint clientArea(owner.client.left(), owner.client.bottom() + 1 - kClientHeight * scale);
    const QPoint offset = help.Frame().topLeft() - clientArea;
    EXPECT_NEAR(offset.x(), 138 * scale, 8 * scale);
    EXPECT_NEAR(offset.y(), 23 * scale, 2 * scale);

    // A click on the owner leaves the keyboard focus in the dialog (given the time in which a
    // focus change would have come).
    const QPoint outside = owner.client.bottomRight() - QPoint(20, 60);
    managed_->Tool("xdotool", {"mousemove", "--sync", QString::number(outside.x()), QString::number(outside.y())});
    managed_->Tool("xdotool", {"click", "1"});
    QThread::msleep(300);
    EXPECT_EQ(Focus(*managed_), Hex(dialog));
    run.Script("");
    EXPECT_TRUE(run.LastState().startsWith("view=1 "));
  }
}

// Presses keys on the window with the focus, as the keyboard does, for instance "alt+F4": typed
// at once by one xdotool, so that no pause that the program would notice comes between them.
void Keys(const XServer& display, const QStringList& keys) { display.Tool("xdotool", QStringList{"key"} + keys); }

// Sends a client message of 32-bit data to `to`, with the event mask of the X protocol.
void SendMessage(const XServer& display, std::uint32_t to, std::uint32_t window, const char* type,
                 std::initializer_list<std::uint32_t> data, std::uint32_t mask) {
  xcb_connection_t* connection = xcb_connect(display.Name().toUtf8().constData(), nullptr);
  ASSERT_EQ(xcb_connection_has_error(connection), 0);
  const auto atom = [connection](const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const std::uint32_t value = reply != nullptr ? reply->atom : 0;
    std::free(reply);
    return value;
  };
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom(type);
  std::size_t i = 0;
  for (const std::uint32_t value : data)
    event.data.data32[i++] = value == 0xffffffffu ? atom("WM_DELETE_WINDOW") : value;
  if (to == 0) to = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_send_event(connection, 0, to, mask, reinterpret_cast<const char*>(&event));
  // A round trip, so that the server has taken the event before the connection goes: a request
  // still unread when it closes is dropped.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  xcb_disconnect(connection);
}

// The close that the window manager sends a window for its close button or a task bar's Close.
void CloseAsTheWindowManagerDoes(const XServer& display, const QString& window) {
  SendMessage(display, window.toUInt(), window.toUInt(), "WM_PROTOCOLS", {0xffffffffu, XCB_CURRENT_TIME},
              XCB_EVENT_MASK_NO_EVENT);
}

// Asks the window manager to close a window, as a task bar's Close does.
void CloseFromTheTaskBar(const XServer& display, const QString& window) {
  SendMessage(display, 0, window.toUInt(), "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2},  // 2: from a task bar
              XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
}

// The program's windows whose title ends so, newest last.
QStringList WindowsTitled(const XServer& display, const QString& title) {
  return display.Tool("xdotool", {"search", "--onlyvisible", "--name", TitleEnding(title)})
      .split('\n', Qt::SkipEmptyParts);
}

TEST_F(Desktop, AnActivatedCoveredWindowGivesTheFocusToTheScreenOnTop) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    DesktopRun run(*managed_, scale);
    run.Script("button 1004\nbutton 1020");
    const QString main = run.Window(kMainTitle);
    const QString calendar = run.Window("Frequency Chart - Select Date");
    const QString chart = run.Window("Frequency Chart");
    ASSERT_FALSE(chart.isEmpty());
    for (const QString& screen : {calendar, chart}) {
      EXPECT_TRUE(managed_->Tool("xprop", {"-id", screen, "_NET_WM_STATE"}).contains("_NET_WM_STATE_MODAL"));
    }
    // A task bar click (or xdotool) on either covered window: the window manager focuses the top.
    for (const QString& covered : {main, calendar}) {
      managed_->Tool("xdotool", {"windowactivate", covered});
      EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(chart); })) << Focus(*managed_).toStdString();
    }
    // And the keyboard works there: Escape leaves the chart, Tab and Space then press the
    // calendar's second button, "Exit".
    Keys(*managed_, {"Escape"});
    EXPECT_TRUE(run.StateShows("view=5 ")) << run.LastState().toStdString();
    managed_->Tool("xdotool", {"windowactivate", main});
    EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(calendar); }));
    Keys(*managed_, {"Tab", "space"});
    EXPECT_TRUE(run.StateShows("view=0 ")) << run.LastState().toStdString();
    EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(main); }));
  }
}

TEST_F(Desktop, TheKeysWorkOnTheRealWindows) {
  DesktopRun run(*managed_, 1);
  run.Script("");
  const QString main = run.Window(kMainTitle);
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(main); }));
  // Down the left column to "Frequency Chart", Enter: its calendar.
  Keys(*managed_, {"Down", "Down", "Down", "Down", "Return"});
  EXPECT_TRUE(run.StateShows("view=5 ")) << run.LastState().toStdString();
  const QString calendar = run.Window("Frequency Chart - Select Date");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(calendar); }));
  Keys(*managed_, {"Home", "Right", "Next"});  // Next is PgDown
  EXPECT_TRUE(run.StateShows(" selected=9 ")) << run.LastState().toStdString();
  // A click on the 22nd of November 1991 (row 4, column 6 of the month grid of draw 9).
  const Placement place = run.Place(calendar);
  const QPoint day(place.client.left() + 40 * 6, place.client.bottom() + 1 - kClientHeight + 36 * 4 + 67);
  managed_->Tool("xdotool", {"mousemove", "--sync", QString::number(day.x()), QString::number(day.y())});
  managed_->Tool("xdotool", {"click", "1"});
  EXPECT_TRUE(run.StateShows(" selected=14 ")) << run.LastState().toStdString();
  // F1: the calendar's help, over it, with the focus.
  Keys(*managed_, {"F1"});
  const QString help = run.Window("Frequency Chart - Select Date Help");
  ASSERT_FALSE(help.isEmpty());
  EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(help); }));
  Keys(*managed_, {"Escape"});
  EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(calendar); }));
  Keys(*managed_, {"Escape"});
  EXPECT_TRUE(run.StateShows("view=0 ")) << run.LastState().toStdString();

  // Numbers typed on Enter New Data, for the next draw.
  run.Script("button 1006\nbutton 1022\nbutton 1020");
  const QString entry = run.Window("Enter New Data");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(entry); }));
  // 12, 3, 35 and 7, the 7 dropped, and 8: only the end state shows the 8.
  Keys(*managed_, {"1", "2", "3", "space", "3", "5", "7", "BackSpace", "8"});
  EXPECT_TRUE(run.StateShows(" entry=0,3,8,12,35 ")) << run.LastState().toStdString();
  Keys(*managed_, {"2"});  // and a pause: 2 alone
  EXPECT_TRUE(run.StateShows(" entry=2,3,8,12,35 ")) << run.LastState().toStdString();
}

TEST_F(Desktop, AClickOnADayPicksItsDrawAtEitherScale) {
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    DesktopRun run(*managed_, scale);
    run.Script("button 1007");  // the Trend Graph's calendar, on October 1991
    const QString calendar = run.Window("Archives - Trend Graph Select Date");
    ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(calendar); }));
    // Friday the 25th: row 4, column 6.
    const Placement place = run.Place(calendar);
    const QPoint day(place.client.left() + scale * (40 * 6),
                     place.client.bottom() + 1 - scale * (kClientHeight - (36 * 4 + 67)));
    managed_->Tool("xdotool", {"mousemove", "--sync", QString::number(day.x()), QString::number(day.y())});
    managed_->Tool("xdotool", {"click", "1"});
    EXPECT_TRUE(run.StateShows(" selected=6 ")) << run.LastState().toStdString();
  }
}

TEST_F(Desktop, ClosingWithNumbersNotSavedAsksFirst) {
  DesktopRun run(*managed_, 1);
  // The newest draw, 6 16 18 22 29, with 6 taken out and 12 put in.
  run.Script("button 1006\nbutton 1020\nclick 79 353\nclick 120 314");
  ASSERT_TRUE(run.LastState().contains(" entry=12,16,18,22,29 valid=1")) << run.LastState().toStdString();
  const QString main = run.Window(kMainTitle);
  const QString entry = run.Window("Enter New Data");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(entry); }));

  // Alt+F4 on the screen asks over it; Escape is Cancel.
  Keys(*managed_, {"alt+F4"});
  ASSERT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Enter New Data").size() == 2; }));
  const QString question = WindowsTitled(*managed_, "Enter New Data").last();
  EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(question); }));
  EXPECT_EQ(run.Place(question).owner, Hex(entry));
  Keys(*managed_, {"Escape"});
  EXPECT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Enter New Data").size() == 1; }));
  EXPECT_TRUE(run.StateShows(" entry=12,16,18,22,29 ")) << run.LastState().toStdString();

  // Alt+F4 again, and D for Discard: back on the calendar, nothing saved.
  Keys(*managed_, {"alt+F4"});
  ASSERT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Enter New Data").size() == 2; }));
  Keys(*managed_, {"d"});
  EXPECT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Enter New Data").isEmpty(); }));
  EXPECT_TRUE(run.StateShows("view=7 ")) << run.LastState().toStdString();
  EXPECT_FALSE(QFile::exists(run.Files().DataFile()));

  // The task bar's Close of the main window, which the screens cover: the same question, and
  // Enter (Save) keeps the draw before the program ends.
  run.Script("button 1020\nclick 79 353\nclick 120 314");
  const QString reopened = run.Window("Enter New Data");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(reopened); }));  // as the user sees it
  CloseFromTheTaskBar(*managed_, main);
  ASSERT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Enter New Data").size() == 2; }));
  EXPECT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(WindowsTitled(*managed_, "Enter New Data").last()); }));
  Keys(*managed_, {"Return"});
  EXPECT_TRUE(run.EndsWell());
  EXPECT_TRUE(QFile::exists(run.Files().DataFile()));
}

TEST_F(Desktop, ClosingTheCoveredMainWindowWithNothingToLoseEndsTheProgram) {
  DesktopRun run(*managed_, 1);
  run.Script("button 1009");
  const QString main = run.Window(kMainTitle);
  const QString screen = run.Window("Random Numbers Generator");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(screen); }));
  CloseAsTheWindowManagerDoes(*managed_, main);
  EXPECT_TRUE(run.EndsWell());
}

// A factor that is not whole is rounded to one (1.25 to 1, 1.5 to 2): each pixel of a screen is
// a square of whole device pixels, and a click lands on the day under it.
TEST_F(Desktop, AScaleFactorIsRoundedToAWholeOne) {
  for (const auto& [factor, scale] : {std::pair{"1.25", 1}, std::pair{"1.5", 2}, std::pair{"2.6", 3}}) {
    SCOPED_TRACE(factor);
    DesktopRun run(*managed_, QString(factor));
    run.Script("button 1007");  // the Trend Graph's calendar, on October 1991
    const QString calendar = run.Window("Archives - Trend Graph Select Date");
    ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(calendar); }));
    const Placement place = run.Place(calendar);
    EXPECT_EQ(place.client.width(), 638 * scale);
    EXPECT_EQ(place.client.height() % scale, 0);
    // Friday the 25th: row 4, column 6, clicked near its top left corner.
    const QPoint day(place.client.left() + scale * (40 * 6) + 1,
                     place.client.bottom() + 1 - scale * (kClientHeight - (36 * 4 + 67)) + 1);
    managed_->Tool("xdotool", {"mousemove", "--sync", QString::number(day.x()), QString::number(day.y())});
    managed_->Tool("xdotool", {"click", "1"});
    EXPECT_TRUE(run.StateShows(" selected=6 ")) << run.LastState().toStdString();
  }
}

// Started from a launcher, with no terminal to read: what start-up finds wrong is a box before
// the main window, which comes once the box is closed.
TEST_F(Desktop, AStartUpProblemIsABoxBeforeTheMainWindow) {
  const ProgramRun run;
  ASSERT_TRUE(QDir().mkdir(run.DataFile() + ".lock"));  // no lock: this copy is to save nothing
  ProgramProcess program({"--data", run.DataFile()}, {managed_->Environment(OffscreenEnvironment())});
  const auto windows = [&] {
    return managed_->Tool("xdotool", {"search", "--onlyvisible", "--name", TitleEnding(kMainTitle)})
        .split('\n', Qt::SkipEmptyParts);
  };
  ASSERT_TRUE(WaitFor([&] { return windows().size() == 1; })) << program.Status() << "\nthe server holds:\n"
                                                              << managed_->Windows().toStdString();
  const QString box = windows().front();
  const QString info = managed_->Tool("xwininfo", {"-id", box});
  // Lower than the main window's client area alone: a box.
  EXPECT_LT(QRegularExpression("Height: +(\\d+)").match(info).captured(1).toInt(), kClientHeight) << info.toStdString();

  managed_->Tool("xdotool", {"windowactivate", "--sync", box});
  managed_->Tool("xdotool", {"key", "--window", box, "Return"});
  ASSERT_TRUE(WaitFor([&] { return windows().size() == 1 && windows().front() != box; }));
  program.Signal(SIGTERM);
  const RunResult ended = program.WaitForEnd();
  EXPECT_EQ(ended.exitCode, 0);
  EXPECT_EQ(ended.err, "");
}

// Every window of the program is of the class that the desktop entry names, so that a task bar
// groups them under it.
TEST_F(Desktop, EveryWindowIsOfTheProgramsClass) {
  DesktopRun run(*managed_, 1);
  run.Script("button 1000\nmenu 109");
  for (const char* title : {kMainTitle, "Frequency Analyzer", "Frequency Analyses Help"}) {
    SCOPED_TRACE(title);
    const QString window = run.Window(title);
    ASSERT_FALSE(window.isEmpty());
    EXPECT_EQ(managed_->Tool("xprop", {"-id", window, "WM_CLASS"}).trimmed().toStdString(),
              "WM_CLASS(STRING) = \"tavimar5\", \"Tavimar5\"");
    // And carries the icon at the sizes of a task bar and a window switcher.
    const QString icon = managed_->Tool("xprop", {"-id", window, "_NET_WM_ICON"});
    QStringList sizes;
    for (auto match = QRegularExpression(R"(Icon \((\d+) x (\d+)\))").globalMatch(icon); match.hasNext();) {
      const auto found = match.next();
      sizes << found.captured(1) + "x" + found.captured(2);
    }
    EXPECT_EQ(sizes.join(' ').toStdString(), "16x16 32x32 48x48 64x64");
  }
}

// The formats the clipboard offers, and its picture as a PNG, as another program reads them.
QStringList ClipboardTargets(const XServer& display) {
  return display.Tool("xclip", {"-selection", "clipboard", "-t", "TARGETS", "-o"}).split('\n', Qt::SkipEmptyParts);
}
QImage ClipboardPicture(const XServer& display) {
  return QImage::fromData(display.ToolBytes("xclip", {"-selection", "clipboard", "-t", "image/png", "-o"}), "PNG")
      .convertToFormat(QImage::Format_RGB32);
}

// A right click on the screen's client area opens its context menu, whose Copy Picture puts the
// screen as it is shown on the clipboard, for any program to paste; its key does it without the
// menu. At either scale, the picture is the client area's device pixels.
TEST_F(Desktop, TheContextMenuCopiesTheScreensPictureToTheClipboard) {
  if (!MissingTools({"xclip"}).isEmpty()) {
    if (ToolsRequired()) FAIL() << "needs xclip";
    GTEST_SKIP() << "needs xclip";
  }
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    DesktopRun run(*managed_, scale);
    const QString picture = run.Files().Path("picture.png");
    run.Script("button 1000\npicture " + picture);
    const QString screen = run.Window("Frequency Analyzer");
    ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(screen); }));
    const QImage expected = QImage(picture).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(expected.size(), QSize(638, 440) * scale);

    // Right in the chart, away from the buttons; the first item, Copy Picture.
    const Placement place = run.Place(screen);
    const QPoint chart(place.client.left() + 300 * scale, place.client.bottom() + 1 - (440 - 150) * scale);
    const auto shown = [&] {
      return managed_->Tool("xdotool", {"search", "--onlyvisible", "--class", "^Tavimar5$"}).count('\n');
    };
    const qsizetype before = shown();
    managed_->Tool("xdotool", {"mousemove", "--sync", QString::number(chart.x()), QString::number(chart.y())});
    managed_->Tool("xdotool", {"click", "3"});
    ASSERT_TRUE(WaitFor([&] { return shown() == before + 1; }));  // the menu
    Keys(*managed_, {"Down", "Return"});
    EXPECT_TRUE(WaitFor([&] { return shown() == before; }));
    ASSERT_TRUE(WaitFor([&] { return ClipboardTargets(*managed_).contains("image/png"); }))
        << ClipboardTargets(*managed_).join(' ').toStdString();
    EXPECT_EQ(ClipboardPicture(*managed_), expected);

    // Ctrl+C on the Random Numbers Generator: its picture, without the menu.
    run.Script("button 1013\nbutton 1009\npicture " + picture);
    const QString random = run.Window("Random Numbers Generator");
    ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(random); }));
    Keys(*managed_, {"ctrl+c"});
    const QImage randomPicture = QImage(picture).convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(WaitFor([&] { return ClipboardPicture(*managed_) == randomPicture; }));
  }
}

// F9 opens the statistics window beside the screens: an ordinary window of its own, which
// leaves the screen over the main window as it was and takes the focus back and forth.
TEST_F(Desktop, TheStatisticsWindowStandsBesideTheScreens) {
  DesktopRun run(*managed_, 1);
  run.Script("button 1000");
  const QString main = run.Window(kMainTitle);
  const QString screen = run.Window("Frequency Analyzer");
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(screen); }));
  Keys(*managed_, {"F9"});
  const QString statistics = run.Window("Tavimar 5 Statistics");
  ASSERT_FALSE(statistics.isEmpty());
  const Placement beside = run.Place(statistics);
  EXPECT_EQ(beside.owner, "");  // transient for no window
  EXPECT_GE(beside.Frame().left(), run.Place(main).Frame().right());
  EXPECT_FALSE(managed_->Tool("xprop", {"-id", statistics, "_NET_WM_STATE"}).contains("_NET_WM_STATE_MODAL"));
  EXPECT_TRUE(run.StateShows("view=1 ")) << run.LastState().toStdString();
  // The screen takes the focus and its keys while the window stays.
  managed_->Tool("xdotool", {"windowactivate", screen});
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(screen); }));
  Keys(*managed_, {"Escape"});
  EXPECT_TRUE(run.StateShows("view=0 ")) << run.LastState().toStdString();
  EXPECT_FALSE(run.Window("Tavimar 5 Statistics").isEmpty());
  // And Escape in the window closes it.
  managed_->Tool("xdotool", {"windowactivate", statistics});
  ASSERT_TRUE(WaitFor([&] { return Focus(*managed_) == Hex(statistics) || Focus(*managed_) != Hex(main); }));
  Keys(*managed_, {"Escape"});
  EXPECT_TRUE(WaitFor([&] { return WindowsTitled(*managed_, "Tavimar 5 Statistics").isEmpty(); }));
}

}  // namespace
}  // namespace tavimar::testing
