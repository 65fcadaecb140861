#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace tavimar::testing {

// Polls `done` until it holds; false when `milliseconds` pass first. Generous by default: on a
// loaded machine an X server, a window manager or the program may be slow to answer.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 30000);

// How long a server (or a tool asking it) may take to start or to answer: minutes, for a loaded
// machine.
inline constexpr int kStartSeconds = 120;
inline constexpr int kStartMilliseconds = kStartSeconds * 1000;
// That time, as a failure says it.
inline QString StartTime() { return QString("%1 s").arg(kStartSeconds); }

// What a program that ended or failed said, for a test's message.
QString Said(QProcess& process);

// The tools that the tests on a real X server need and this machine lacks, as one text; empty
// when all are there.
QString MissingTools(const QStringList& tools);
// Whether a test whose tools are missing fails instead of being skipped: in CI, where they are
// always to be there.
bool ToolsRequired();

// An X server of this test's own (Xvfb), with a window manager (openbox) or without, ended with
// the object. The server picks a free display number itself and tells it once it accepts
// connections, so that servers started side by side never share a number.
class XServer {
 public:
  // Its one screen of `screen` pixels.
  explicit XServer(bool windowManager, QSize screen = QSize(1920, 1200));
  ~XServer();
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // Empty once the server (and the window manager) is up; else what went wrong, with what the
  // failing program said.
  const QString& Problem() const { return problem_; }
  bool Managed() const { return managed_; }
  const QString& Name() const { return name_; }  // ":N"
  // `environment` with this display, and neither a Wayland display nor a platform of Qt's chosen.
  QProcessEnvironment Environment(QProcessEnvironment environment) const;

  // Runs an X client (xdotool, xprop, ...) on this display and gives what it printed.
  QString Tool(const QString& tool, const QStringList& arguments) const;
  // The same, as the bytes it printed (a picture, say).
  QByteArray ToolBytes(const QString& tool, const QStringList& arguments) const;
  // The windows on the server, as xwininfo lists them (title, class, place), for a failure's
  // message.
  QString Windows() const;

 private:
  QString StartServer(QSize screen);
  QString StartWindowManager();

  QProcess server_;
  QProcess manager_;
  QString name_;
  QString problem_;
  bool managed_ = false;
};

}  // namespace tavimar::testing
