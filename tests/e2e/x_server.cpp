#include "e2e/x_server.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>
#include <memory>

namespace tavimar::testing {

QString Said(QProcess& process) {
  const QString output = QString::fromLocal8Bit(process.readAllStandardError() + process.readAllStandardOutput());
  return output.trimmed().isEmpty() ? QString("(nothing)") : output.trimmed();
}

bool WaitFor(const std::function<bool()>& done, int milliseconds) {
  const QDeadlineTimer deadline(milliseconds);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QThread::msleep(20);
  }
  return true;
}

QString MissingTools(const QStringList& tools) {
  QStringList missing;
  for (const QString& tool : tools) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) missing << tool;
  }
  return missing.join(", ");
}

bool ToolsRequired() { return !qEnvironmentVariableIsEmpty("CI"); }

namespace {

struct Disconnect {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
struct Free {
  void operator()(xcb_generic_event_t* event) const { std::free(event); }
};

// Whether the window manager of `display` takes a window mapped now into a frame of its own
// within `milliseconds`.
bool FramesANewWindow(xcb_connection_t* connection, const xcb_screen_t& screen, int milliseconds) {
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_EVENT_MASK, &events);
  xcb_map_window(connection, window);
  xcb_flush(connection);
  bool framed = false;
  const QDeadlineTimer deadline(milliseconds);
  while (!framed && !deadline.hasExpired() && xcb_connection_has_error(connection) == 0) {
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&wait, 1, static_cast<int>(deadline.remainingTime()));
    while (const std::unique_ptr<xcb_generic_event_t, Free> event{xcb_poll_for_event(connection)}) {
      framed = framed || (event->response_type & 0x7F) == XCB_REPARENT_NOTIFY;
    }
  }
  xcb_destroy_window(connection, window);
  xcb_flush(connection);
  return framed;
}

}  // namespace

XServer::XServer(bool windowManager) {
  problem_ = StartServer();
  if (problem_.isEmpty() && windowManager) problem_ = StartWindowManager();
}

XServer::~XServer() {
  for (QProcess* process : {&manager_, &server_}) {
    if (process->state() == QProcess::NotRunning) continue;
    process->terminate();
    if (!process->waitForFinished(10000)) {
      process->kill();
      process->waitForFinished();
    }
  }
}

QString XServer::StartServer() {
  // -displayfd 1: the server writes its display number to standard output once it is ready.
  // -noreset: by default an X server starts anew whenever its last client leaves, and a client
  // that connects meanwhile is refused; a program that ends and the next that starts (or an xprop
  // that asks before the window manager is there) would meet that.
  server_.start("Xvfb", {"-displayfd", "1", "-noreset", "-screen", "0", "1920x1200x24", "-nolisten", "tcp"});
  if (!server_.waitForStarted(kStartMilliseconds)) return "Xvfb did not start: " + server_.errorString();
  const QDeadlineTimer deadline(kStartMilliseconds);
  while (!server_.canReadLine()) {
    if (!server_.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
      return server_.state() == QProcess::NotRunning ? "Xvfb ended: " + Said(server_)
                                                     : "Xvfb told no display number in 30 s";
    }
  }
  bool number = false;
  const int display = server_.readLine().trimmed().toInt(&number);
  if (!number) return "Xvfb told no display number";
  name_ = QString(":%1").arg(display);
  return {};
}

QString XServer::StartWindowManager() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", name_);
  manager_.setProcessEnvironment(environment);
  manager_.start("openbox", {});
  if (!manager_.waitForStarted(kStartMilliseconds)) return "openbox did not start: " + manager_.errorString();
  // It has taken the display once it has set its check window on the root window.
  QString check;
  const bool up = WaitFor(
      [&] {
        check = Tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        return manager_.state() == QProcess::NotRunning || check.contains("window id");
      },
      kStartMilliseconds);
  if (manager_.state() == QProcess::NotRunning) return "openbox ended: " + Said(manager_);
  if (!up) {
    return QString("openbox did not take the display %1 in 30 s; it said %2, and xprop %3")
        .arg(name_, Said(manager_), check.trimmed());
  }
  // The check window is set early in openbox's start; a window mapped while the rest of its start
  // runs may never be managed (and stays unmapped). It is at work once it frames a window of ours.
  const std::unique_ptr<xcb_connection_t, Disconnect> connection(xcb_connect(name_.toUtf8().constData(), nullptr));
  if (xcb_connection_has_error(connection.get()) != 0) return "cannot connect to " + name_;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection.get())).data;
  const bool framing = WaitFor([&] { return FramesANewWindow(connection.get(), *screen, 500); }, kStartMilliseconds);
  if (manager_.state() == QProcess::NotRunning) return "openbox ended: " + Said(manager_);
  if (!framing) return "openbox on " + name_ + " framed no window in 30 s; it said " + Said(manager_);
  managed_ = true;
  return {};
}

QString XServer::Tool(const QString& tool, const QStringList& arguments) const {
  return QString::fromUtf8(ToolBytes(tool, arguments));
}

QByteArray XServer::ToolBytes(const QString& tool, const QStringList& arguments) const {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("DISPLAY", name_);
  process.setProcessEnvironment(environment);
  process.start(tool, arguments);
  process.waitForFinished(kStartMilliseconds);
  return process.readAllStandardOutput();
}

}  // namespace tavimar::testing
