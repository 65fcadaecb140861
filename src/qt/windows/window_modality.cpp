#include "qt/windows/window_modality.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace tavimar::qt {
namespace {

// The program's own windows and boxes; not the menus' popups and tooltips, which stand over the
// window they belong to without covering it.
bool IsOwnWindow(const QWidget& widget) {
  const Qt::WindowType type = widget.windowType();
  return type == Qt::Window || type == Qt::Dialog || type == Qt::Sheet;
}

// Whether `window` is `over`'s owner, or its owner's, and so on.
bool Owns(const QWidget& window, const QWidget& over) {
  for (const QWidget* owner = over.parentWidget(); owner != nullptr; owner = owner->window()->parentWidget()) {
    if (owner->window() == &window) return true;
  }
  return false;
}

// The window on top of those over `window`: the one over it that nothing covers.
QWidget* TopOver(const QWidget& window) {
  for (QWidget* other : QApplication::topLevelWidgets()) {
    if (other->isVisible() && IsOwnWindow(*other) && Owns(window, *other) && !IsCovered(*other)) return other;
  }
  return nullptr;
}

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

bool OnWayland() { return QGuiApplication::platformName().startsWith("wayland"); }

bool QtModality() { return !OnWayland(); }

void MakeModalToOwner(QWidget& window) {
  if (QtModality()) window.setWindowModality(Qt::WindowModal);
}

void OpenOverOwner(QDialog& box) {
  if (QtModality()) {
    box.open();
    return;
  }
  box.setWindowModality(Qt::NonModal);
  box.show();
}

bool IsCovered(const QWidget& window) {
  for (const QWidget* other : QApplication::topLevelWidgets()) {
    if (other != &window && other->isVisible() && IsOwnWindow(*other) && Owns(window, *other)) return true;
  }
  return false;
}

CoveredWindowGuard::CoveredWindowGuard() {
  if (!QtModality()) QCoreApplication::instance()->installEventFilter(this);
}

bool CoveredWindowGuard::eventFilter(QObject* watched, QEvent* event) {
  if (!event->spontaneous() || !watched->isWidgetType()) return false;
  const QWidget& window = *static_cast<QWidget*>(watched)->window();
  if (IsUserInput(event->type())) return IsCovered(window);
  if (event->type() == QEvent::ActivationChange && watched == &window && window.isActiveWindow() && IsCovered(window)) {
    // After the activation is over; where the compositor lets the program move the focus.
    QTimer::singleShot(0, this, [covered = QPointer<const QWidget>(&window)] {
      if (covered == nullptr) return;
      if (QWidget* top = TopOver(*covered)) {
        top->raise();
        top->activateWindow();
      }
    });
    return true;
  }
  return false;
}

}  // namespace tavimar::qt
