#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace tavimar::testing {

// A Wayland compositor of this test's own: weston on its headless backend, with a runtime folder
// of its own and a socket named after it, ended with the object. Started with --debug, so that
// its scene graph (where each window lies, in which stacking) and screenshots can be asked for.
class WaylandServer {
 public:
  WaylandServer();
  ~WaylandServer();
  WaylandServer(const WaylandServer&) = delete;
  WaylandServer& operator=(const WaylandServer&) = delete;

  // Empty once weston accepts clients; else what went wrong, with what it said.
  const QString& Problem() const { return problem_; }
  // WAYLAND_DISPLAY, a name in the runtime folder.
  const QString& Name() const { return name_; }
  QString RuntimeFolder() const { return runtime_.path(); }
  // `environment` with this compositor's display and runtime folder, and no other display.
  QProcessEnvironment Environment(QProcessEnvironment environment) const;

  // weston's scene graph as weston-debug prints it.
  QString SceneGraph() const;
  // A screenshot of the whole output, saved as `path` (PNG); what went wrong, or empty.
  QString Screenshot(const QString& path) const;

 private:
  QTemporaryDir runtime_;
  QProcess weston_;
  QString name_;
  QString problem_;
};

// The tools that the tests on weston need and this machine lacks, Qt's Wayland plugin included,
// as one text; empty when all are there.
QString MissingWaylandTools();

}  // namespace tavimar::testing
