#pragma once

#include "gdi/device_context.h"
#include "gdi/surface.h"
#include "shell/palette.h"
#include "shell/screen_geometry.h"
#include "shell/text_log.h"
#include "support/test_font.h"

namespace tavimar::testing {

// A screen's surface with a log of the texts on it, and a device context that draws into both
// with the test font, LightGray behind its texts.
struct LoggedSurface {
  LoggedSurface() { dc.SetBkColor(shell::palette::LightGray); }

  gdi::Surface surface = shell::MakeScreenSurface();
  shell::TextLog log{surface, TestFont()};
  gdi::DeviceContext dc{surface, TestFont(), &log};
};

}  // namespace tavimar::testing
