#include "qt/screen_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "qt/text.h"

namespace tavimar::qt {
namespace {

// The main window has a system menu, a minimize box and a close box; the screens only a caption.
// A screen is a dialog-type window, the kind that a window manager keeps above its owner
// (transient for it) and minimises with it.
Qt::WindowFlags FlagsOf(shell::ViewState screen) {
  if (screen != shell::ViewState::MainWindow) return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

}  // namespace

ScreenWidget::ScreenWidget(shell::Shell& shell, shell::ScreenWindow& window, std::function<bool()> followFocus,
                           QWidget* owner)
    : QWidget(owner, FlagsOf(window.Screen())), shell_(shell), window_(&window), followFocus_(std::move(followFocus)) {
  setWindowTitle(ToQString(window.Definition().title));
  setAttribute(Qt::WA_DeleteOnClose, false);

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
    buttons_[id] = button;
  }

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(menuBar_);
  layout->addWidget(client_);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void ScreenWidget::Detach() {
  window_ = nullptr;
  hide();
  deleteLater();
}

QPushButton* ScreenWidget::Button(int id) const {
  const auto found = buttons_.find(id);
  return found == buttons_.end() ? nullptr : found->second;
}

void ScreenWidget::closeEvent(QCloseEvent* event) {
  // The shell decides: the main window closes the program, a screen acts as its Exit button.
  event->ignore();
  if (window_ != nullptr) shell_.RequestClose(*window_);
}

void ScreenWidget::keyPressEvent(QKeyEvent* event) {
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
      // Escape leaves a screen as its Exit button does; the main window stays.
      if (window_ != nullptr && window_->Screen() != shell::ViewState::MainWindow) {
        shell_.RequestClose(*window_);
        return;
      }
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
