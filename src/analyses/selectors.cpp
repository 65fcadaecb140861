/*
 * Turns menu and button ids into testedNumber and testPeriod, then has the screen drawn again.
 * Each handler changes the state first, because the drawing it asks for reads the new value from
 * there. The range handlers get the value by subtracting a base from the id, so an id range and
 * its base must change together.
 */
#include "analyses/selectors.h"

#include "shell/command_ids.h"
#include "shell/shell.h"

namespace tavimar::analyses {
namespace {

// The Skipping Habit Table redraws its table in place; every other screen repaints its chart area.
void Redraw(shell::Shell& shell, shell::ScreenWindow& receiver) {
  if (shell.State().viewState == shell::ViewState::SkippingTable) {
    shell.SendToMainWindow(shell::kRedrawSkippingTableCommand);
  } else {
    shell.InvalidateChartArea(receiver);
  }
}

}  // namespace

void AddSelectorHandlers(shell::HandlerTable& table) {
  using shell::Message;
  using shell::MessageKind;
  using shell::ScreenWindow;
  using shell::Shell;
  table.AddRange(MessageKind::Command, 601, 635, [](Shell& shell, ScreenWindow& receiver, const Message& message) {
    shell.State().testedNumber = message.id - 600;
    Redraw(shell, receiver);
  });
  table.AddRange(MessageKind::Command, 101, 106, [](Shell& shell, ScreenWindow& receiver, const Message& message) {
    // Id 106 gives period 6, which the skip tally takes as every draw.
    shell.State().testPeriod = message.id - 100;
    Redraw(shell, receiver);
  });
  table.Add(MessageKind::Button, 1015, [](Shell& shell, ScreenWindow& receiver, const Message&) {
    int& number = shell.State().testedNumber;
    // Wraps from 1 to 35, so stepping down stays within the valid numbers.
    number = number <= 1 ? 35 : number - 1;
    Redraw(shell, receiver);
  });
  table.Add(MessageKind::Button, 1016, [](Shell& shell, ScreenWindow& receiver, const Message&) {
    int& number = shell.State().testedNumber;
    number = number >= 35 ? 1 : number + 1;
    Redraw(shell, receiver);
  });
  table.AddRange(MessageKind::Button, 717, 721, [](Shell& shell, ScreenWindow& receiver, const Message& message) {
    shell.State().testPeriod = message.id - 716;
    // Repaints the chart area on whichever screen is shown, without the in-place path of Redraw.
    shell.InvalidateChartArea(receiver);
  });
}

}  // namespace tavimar::analyses
