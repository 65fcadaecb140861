#pragma once

#include <QDialog>
#include <QObject>
#include <QWidget>

namespace tavimar::qt {

// Each screen and box is modal to the window it was opened from: the windows it covers take no
// input, and the focus stays on the window on top. Qt's window modality does that on X (where
// the window manager keeps the focus on top and a filter passes on the closes that Qt drops,
// blocked_close.h) and without a display. On Wayland the program keeps the covered windows inert
// itself (CoveredWindowGuard): Qt drops the compositor's close of a window that its modality
// covers, and nothing there would pass it on, so that the main window could not be closed while
// a screen is up.
bool QtModality();
// Whether the windows are shown on Wayland.
bool OnWayland();

// Makes a screen or box that is not shown yet modal to its owner, as the platform allows.
void MakeModalToOwner(QWidget& window);

// Shows a box over its owner, modal to it, without waiting for it (as QDialog::open does).
void OpenOverOwner(QDialog& box);

// Whether one of the program's windows or boxes is open over `window` (or over one over it).
bool IsCovered(const QWidget& window);

// Where Qt's modality is not used: the user's input to a covered window is dropped, as Qt's
// modality drops it, and a covered window that the compositor activates hands the focus on to
// the window on top. Closes are let through. What the program itself sends (a script's keys and
// clicks) is not the user's and passes.
class CoveredWindowGuard final : public QObject {
 public:
  CoveredWindowGuard();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavimar::qt
