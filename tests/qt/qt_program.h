#pragma once

// The whole program with the built-in draws on Qt's offscreen platform, started on the main
// window: the fixture of the tests of its windows.

#include <gtest/gtest.h>

#include "data/built_in_history.h"
#include "program/composition.h"
#include "qt/windows/qt_platform.h"
#include "shell/shell.h"

namespace tavimar::qt {

class QtProgramTest : public ::testing::Test {
 protected:
  QtProgramTest()
      : state_(data::DrawStore(data::BuiltInHistory())),
        shell_(state_, program_.handlers, program_.catalog, platform_) {
    platform_.Attach(shell_);
    shell_.Start();
  }

  // The window of an open screen.
  ScreenWidget& WidgetOf(shell::ViewState screen) { return *platform_.Widget(*shell_.Find(screen)); }

  const program::Composition program_ = program::Compose();
  shell::AppState state_;
  QtPlatform platform_;
  shell::Shell shell_;
};

}  // namespace tavimar::qt
