#include "qt/windows/qt_platform.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <vector>

#include "qt/doors/context_menu.h"
#include "qt/windows/close_question.h"
#include "qt/windows/placement.h"
#include "qt/windows/window_modality.h"
#include "system/channel/instance_channel.h"

namespace tavimar::qt {
namespace {

// What the copy hears from copies that start, for QT_LOGGING_RULES="tavimar5.instances.debug=true".
Q_LOGGING_CATEGORY(InstanceLog, "tavimar5.instances", QtWarningMsg)

}  // namespace

QtPlatform::QtPlatform()
    : closeFilter_(
          [this](BlockedCloseFilter::WindowId id) {
            const ScreenWidget* widget = WidgetOfNative(id);
            return widget != nullptr && widget->Blocked();
          },
          [this](BlockedCloseFilter::WindowId id) {
            const ScreenWidget* widget = WidgetOfNative(id);
            if (widget != nullptr && widget->Window() != nullptr && shell_ != nullptr) {
              shell_->RequestClose(*widget->Window());
            }
          }) {
  if (closeFilter_.Active()) QCoreApplication::instance()->installNativeEventFilter(&closeFilter_);
}

QtPlatform::~QtPlatform() {
  if (closeFilter_.Active() && QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(&closeFilter_);
  }
  // The windows still up show surfaces of the shell's windows, which are gone by now: they go
  // too, passing nothing on (a screen goes with its owner).
  std::vector<QPointer<ScreenWidget>> left;
  for (const auto& [window, widget] : widgets_) {
    widget->Detach();
    left.emplace_back(widget);
  }
  for (const QPointer<ScreenWidget>& widget : left) delete widget.data();
}

bool QtPlatform::CreateWindow(shell::ScreenWindow& window) {
  ScreenWidget* owner = window.Owner() != nullptr ? Widget(*window.Owner()) : nullptr;
  auto* widget = new ScreenWidget(
      *shell_, window, [this] { return followFocus_; }, owner);
  widgets_[&window] = widget;
  // A screen's frame on its owner's, which puts its menu bar and client area on the owner's too:
  // both frames are alike. Frames rather than contents, because at a scale factor a frame
  // position the program chose is a whole number of device pixels, and contents behind an
  // odd-sized border are not.
  const QPoint frame = owner != nullptr ? owner->frameGeometry().topLeft()
                                        : QGuiApplication::primaryScreen()->availableGeometry().topLeft();
  PlaceFrameAt(*widget, frame);
  if (window.Screen() == shell::ViewState::MainWindow && !dropDataFile_.empty()) {
    drop_ = new HistoryDrop(*shell_, *widget, dropDataFile_);
  }
  if (actions_ != nullptr) new ScreenContextMenu(*actions_, *widget);
  widget->show();
  return true;
}

void QtPlatform::AcceptHistoryDrops(const std::string& dataFile) { dropDataFile_ = dataFile; }

void QtPlatform::DestroyWindow(shell::ScreenWindow& window) {
  const auto found = widgets_.find(&window);
  if (found == widgets_.end()) return;
  found->second->Detach();
  widgets_.erase(found);
}

void QtPlatform::ShowSurface(shell::ScreenWindow& window) {
  if (ScreenWidget* widget = Widget(window)) {
    widget->Client().update();
    RefreshAccessibleDrawing(*widget);
  }
}

void QtPlatform::MenuItemChanged(shell::ScreenWindow& window, int command, bool enabled) {
  if (ScreenWidget* widget = Widget(window)) {
    if (QAction* action = widget->MenuAction(command)) action->setEnabled(enabled);
  }
}

void QtPlatform::Activate(shell::ScreenWindow& window) {
  if (ScreenWidget* widget = Widget(window)) {
    widget->raise();
    widget->activateWindow();
  }
}

void QtPlatform::FocusButton(shell::ScreenWindow& window, int id) {
  if (ScreenWidget* widget = Widget(window)) {
    if (QPushButton* button = widget->Button(id)) button->setFocus(Qt::TabFocusReason);
  }
}

void QtPlatform::ShowHelpMenu(shell::ScreenWindow& window) {
  if (ScreenWidget* widget = Widget(window)) widget->Menus().OpenHelp();
}

void QtPlatform::ShowDialog(const resources::DialogResource& dialog, shell::ScreenWindow& parent) {
  ScreenWidget* owner = Widget(parent);
  auto* box = new DialogBox(dialog, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (owner != nullptr) PlaceFrameAt(*box, owner->Client().mapToGlobal(QPoint(0, 0)) + box->Place());
  shell::Shell* shell = shell_;
  QObject::connect(box, &QDialog::finished, box, [shell] { shell->DialogEnded(); });
  dialog_ = box;
  OpenOverOwner(*box);
}

void QtPlatform::BringToFront(const std::string& activationToken) {
  qCDebug(InstanceLog).noquote() << "asked to come to the front,"
                                 << (activationToken.empty()
                                         ? QString("without an activation token")
                                         : "with the activation token " + QString::fromStdString(activationToken));
  if (!activationToken.empty() && OnWayland()) qputenv(system::kActivationTokenVariable, activationToken.c_str());
  if (shell_ == nullptr || shell_->Top() == nullptr) return;
  // From the main window up to the newest screen, so that each lands over its owner.
  std::vector<ScreenWidget*> chain;
  for (const shell::ScreenWindow* window = shell_->Top(); window != nullptr; window = window->Owner()) {
    if (ScreenWidget* widget = Widget(*window)) chain.insert(chain.begin(), widget);
  }
  for (ScreenWidget* widget : chain) {
    if (widget->isMinimized()) widget->showNormal();
    widget->raise();
  }
  if (dialog_ != nullptr) {
    dialog_->raise();
    dialog_->activateWindow();
  } else if (shell_->Focused() != nullptr) {
    if (ScreenWidget* focused = Widget(*shell_->Focused())) focused->activateWindow();
  }
}

void QtPlatform::ShowMessage(std::string_view text, shell::ScreenWindow& parent) {
  // Paths in the text are in the encoding of file names.
  const QString shown = QFile::decodeName(QByteArray(text.data(), static_cast<qsizetype>(text.size())));
  Tell(messages_, shown, Widget(parent));
}

void QtPlatform::AskBeforeClosing(const shell::UnsavedInput& input, shell::ScreenWindow& screen) {
  ScreenWidget* owner = Widget(screen);
  if (owner == nullptr) {
    shell_->CloseAnswered(shell::Shell::CloseAnswer::Cancel);
    return;
  }
  QMessageBox* box = CloseQuestion(shell::CloseQuestionOf(input, screen), *owner);
  shell::Shell* shell = shell_;
  QObject::connect(box, &QDialog::finished, box, [shell, box] { shell->CloseAnswered(AnswerOf(*box)); });
  question_ = box;
  OpenOverOwner(*box);
}

void QtPlatform::Quit() {
  // Leave the event loop once the current event is over.
  QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}

QWidget* QtPlatform::ModalBox() const {
  // A box that was closed lingers until the event loop deletes it.
  for (QWidget* box : {static_cast<QWidget*>(question_), static_cast<QWidget*>(dialog_)}) {
    if (box != nullptr && box->isVisible()) return box;
  }
  return nullptr;
}

ScreenWidget* QtPlatform::WidgetOfNative(std::uintptr_t id) const {
  for (const auto& [window, widget] : widgets_) {
    if (widget->internalWinId() == static_cast<WId>(id)) return widget;
  }
  return nullptr;
}

ScreenWidget* QtPlatform::Widget(const shell::ScreenWindow& window) const {
  const auto found = widgets_.find(&window);
  return found == widgets_.end() ? nullptr : found->second;
}

}  // namespace tavimar::qt
