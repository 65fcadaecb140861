#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "gdi/device_context.h"
#include "shell/app_state.h"
#include "shell/handler_table.h"
#include "shell/keys.h"
#include "shell/screen_cells.h"
#include "shell/view_state.h"

namespace tavimar::shell {

class ScreenWindow;
class Shell;

// What a paint or redraw routine draws with: a device context of the window's surface whose text
// background is LightGray and whose clip is the area to repaint, the shared values, and the window.
struct PaintContext {
  gdi::DeviceContext& dc;
  AppState& state;
  ScreenWindow& window;
};

using PaintRoutine = std::function<void(PaintContext&)>;

// A screen's answer to a key: runs as a handler does and returns whether the key was its.
using KeyHandler = std::function<bool(Shell& shell, ScreenWindow& receiver, Key key)>;

// Told of each input the user gives a screen before it is handled: the key, or none for a click,
// a button, a menu item or a press of one of the screen's cells.
using InputObserver = std::function<void(Shell& shell, ScreenWindow& receiver, std::optional<Key> key)>;

// Keeps a screen's input as its save button does, which also closes the screen; returns whether
// it did. A save that was refused leaves the screen with its input, and has told the user why.
using SaveAction = std::function<bool(Shell& shell, ScreenWindow& screen)>;

// What closing a screen would lose: the question to ask before, and the save that keeps the
// input, if it can be kept as it is (empty otherwise).
struct UnsavedInput {
  std::string question;
  SaveAction save;
};

// What sets one screen apart from the others: what its opener sets besides the ViewState, its
// paint routine, its redraw routine for the part it redraws in place (run by its internal
// command, and by the paint routine as its last step), the messages it handles itself before
// the shared table is asked, the keys it answers, what it is told of every input first, what a
// close would lose of its input, and the cells of its drawing with what a press of one does.
struct ScreenVariant {
  std::function<void(AppState&)> open;
  PaintRoutine paint;
  PaintRoutine redraw;
  HandlerTable extra;
  KeyHandler keys;
  InputObserver input;
  std::function<std::optional<UnsavedInput>(const AppState&)> unsaved;
  std::function<std::vector<ScreenCell>(const AppState&)> cells;
  // A press of the cell with that id, run as a handler is.
  std::function<void(Shell& shell, ScreenWindow& receiver, int id)> press;
};

// The variant of every screen. A screen without a paint routine shows its background only.
class ScreenCatalog {
 public:
  ScreenVariant& operator[](ViewState view) { return variants_[Index(view)]; }
  const ScreenVariant& operator[](ViewState view) const { return variants_[Index(view)]; }

 private:
  static std::size_t Index(ViewState view) { return static_cast<std::size_t>(Number(view)); }
  std::array<ScreenVariant, kScreenCount> variants_;
};

}  // namespace tavimar::shell
