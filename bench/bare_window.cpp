// The yardstick for the analyser's start-up: a bare Qt 6 window of the main window's shape and
// nothing of the program: a menu bar of two popups and eleven push buttons on a client area of
// 638 x 440. It is shown and ended as the analyser ends on an empty script: the script's end is
// seen on the event loop, the window goes at the next turn and the program at the one after, so
// that whatever Qt does meanwhile (painting, on some platforms) both do. What the analyser needs
// beyond this is its own cost.
#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTimer>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare Window");
  QMenu* about = window.menuBar()->addMenu("&About");
  about->addAction("About...");
  QMenu* help = window.menuBar()->addMenu("&Help");
  for (const char* item : {"Index", "Using Help", "Keys"}) help->addAction(item);
  auto* client = new QWidget(&window);
  client->setFixedSize(638, 440);
  // Two columns of five and one between them, in the lower half, as large as the analyser's.
  const char* const captions[] = {
      "Button Number One", "Button Number Two",   "Button Number Three", "Button Number Four", "Button Number Five",
      "Button Number Six", "Button Number Seven", "Button Number Eight", "Button Number Nine", "Button Number Ten"};
  for (int i = 0; i < 10; ++i) {
    auto* button = new QPushButton(captions[i], client);
    button->setGeometry(i < 5 ? 10 + 20 * i : 399 - 20 * (i - 5), 250 + 35 * (i % 5), 229, 35);
  }
  auto* exit = new QPushButton("Exit", client);
  exit->setGeometry(259, 250, 120, 70);
  window.setCentralWidget(client);
  window.show();

  // An empty script: its end is read once the event loop runs.
  const int script = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  QSocketNotifier notifier(script, QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, &notifier, [&] {
    notifier.setEnabled(false);
    QTimer::singleShot(0, &window, [&window] {
      window.close();
      QTimer::singleShot(0, &QCoreApplication::quit);
    });
  });
  const int status = QApplication::exec();
  ::close(script);
  return status;
}
