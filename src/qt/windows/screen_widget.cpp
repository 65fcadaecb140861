#include "qt/windows/screen_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "qt/windows/text.h"
#include "qt/windows/window_modality.h"

namespace tavimar::qt {
namespace {

// The main window has a system menu, a minimize box and a close box; the screens only a caption.
// A screen is a dialog-type window, the kind that a window manager keeps above its owner
// (transient for it) and minimises with it; it is modal to its owner, so that the window
// manager gives the focus to the screen on top when a covered window is clicked or activated.
Qt::WindowFlags FlagsOf(shell::ViewState screen) {
  if (screen != shell::ViewState::MainWindow) return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

// How long after a digit the next key may come to belong to the same number.
constexpr int kTypingPauseMilliseconds = 1000;

// The keys the program answers, pressed without Ctrl, Alt or Meta; any other key but a modifier
// pressed alone is Other.
std::optional<shell::Key> ShellKeyOf(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_unknown:
      return std::nullopt;
    default:
      break;
  }
  if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return shell::Key::Other;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return shell::DigitKey(key - Qt::Key_0);
  switch (key) {
    case Qt::Key_Left:
      return shell::Key::Left;
    case Qt::Key_Right:
      return shell::Key::Right;
    case Qt::Key_Up:
      return shell::Key::Up;
    case Qt::Key_Down:
      return shell::Key::Down;
    case Qt::Key_PageUp:
      return shell::Key::PageUp;
    case Qt::Key_PageDown:
      return shell::Key::PageDown;
    case Qt::Key_Home:
      return shell::Key::Home;
    case Qt::Key_End:
      return shell::Key::End;
    case Qt::Key_Backspace:
      return shell::Key::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return shell::Key::Enter;
    case Qt::Key_Space:
      return shell::Key::Space;
    case Qt::Key_F1:
      return shell::Key::F1;
    default:
      return shell::Key::Other;
  }
}

}  // namespace

ScreenWidget::ScreenWidget(shell::Shell& shell, shell::ScreenWindow& window, std::function<bool()> followFocus,
                           QWidget* owner)
    : QWidget(owner, FlagsOf(window.Screen())), shell_(shell), window_(&window), followFocus_(std::move(followFocus)) {
  setWindowTitle(ToQString(window.Definition().title));
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (window.Screen() != shell::ViewState::MainWindow) MakeModalToOwner(*this);

  menuBar_ = new MenuBar(
      window.Menu(),
      [this](int command) {
        if (window_ != nullptr) shell_.ChooseMenuItem(*window_, command);
      },
      this);
  client_ = new ClientArea(
      window.Surface(),
      [this](int x, int y) {
        if (window_ != nullptr) shell_.MouseDown(*window_, {x, y});
      },
      this);
  for (const shell::ButtonDefinition& definition : window.Definition().buttons) {
    auto* button = new QPushButton(ToQString(definition.caption), client_);
    button->setGeometry(definition.left, definition.top, definition.width, definition.height);
    button->setAutoDefault(false);
    button->setDefault(false);
    const int id = definition.id;
    connect(button, &QPushButton::clicked, this, [this, id] {
      if (window_ != nullptr) shell_.PressButton(*window_, id);
    });
    button->installEventFilter(this);
    buttons_[id] = button;
  }
  typingPause_.setSingleShot(true);
  typingPause_.setInterval(kTypingPauseMilliseconds);
  connect(&typingPause_, &QTimer::timeout, this, [this] {
    if (window_ != nullptr) shell_.KeyDown(*window_, shell::Key::Pause, FocusedButton());
  });

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(client_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ScreenWidget::Detach() {
  window_ = nullptr;
  typingPause_.stop();
  hide();
  deleteLater();
}

QPushButton* ScreenWidget::Button(int id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

std::vector<shell::ScreenCell> ScreenWidget::Cells() const {
  return window_ != nullptr ? shell_.CellsOf(*window_) : std::vector<shell::ScreenCell>{};
}

void ScreenWidget::PressCell(int id) {
  if (window_ != nullptr && !blocked_) shell_.PressCell(*window_, id);
}

void ScreenWidget::closeEvent(QCloseEvent* event) {
  // The shell decides: the main window closes the program, a screen acts as its Exit button.
  event->ignore();
  if (window_ != nullptr) shell_.RequestClose(*window_);
}

std::optional<int> ScreenWidget::FocusedButton() const {
  for (const auto& [id, button] : buttons_) {
    if (button == focusWidget()) return id;
  }
  return std::nullopt;
}

bool ScreenWidget::OfferKey(const QKeyEvent& event) {
  const std::optional<shell::Key> key = ShellKeyOf(event);
  if (window_ == nullptr || !key) return false;
  if (!shell_.KeyDown(*window_, *key, FocusedButton())) return false;
  if (shell::DigitOf(*key)) typingPause_.start();
  return true;
}

bool ScreenWidget::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked) blocked_ = true;
  if (event->type() == QEvent::WindowUnblocked) blocked_ = false;
  return QWidget::event(event);
}

bool ScreenWidget::eventFilter(QObject* watched, QEvent* event) {
  // A button's keys: the program's first.
  if (event->type() == QEvent::KeyPress && OfferKey(*static_cast<QKeyEvent*>(event))) return true;
  return QWidget::eventFilter(watched, event);
}

void ScreenWidget::keyPressEvent(QKeyEvent* event) {
  // A key that no button took, or that came while no button had the focus.
  if (!qobject_cast<QPushButton*>(focusWidget()) && OfferKey(*event)) return;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // A push button answers Space by itself; Enter presses it as well.
      if (auto* button = qobject_cast<QPushButton*>(focusWidget()); button != nullptr && button->window() == this) {
        button->click();
        return;
      }
      break;
    case Qt::Key_Escape:
      if (window_ != nullptr && shell_.Escape(*window_)) return;
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void ScreenWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && window_ != nullptr && followFocus_()) {
    shell_.GiveFocus(*window_);
  }
  QWidget::changeEvent(event);
}

}  // namespace tavimar::qt
